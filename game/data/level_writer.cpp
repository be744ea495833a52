/*
 * Turns a level template into level-file text in two stages. LevelToJson first builds one JSON
 * document, with a helper for each road piece, obstacle, grid and arena; these leave out the
 * fields that do not apply to a kind. Pretty then lays the document out, asking Compact for the
 * one-line form of each value and splitting a value over several lines only when that form is too
 * long. Nothing is kept between calls, and writing the text to disk is left to the caller.
 */
#include "game/data/level_writer.h"

#include <string>

#include "engine/platform/json.h"
#include "game/data/data_fields.h"
#include "game/data/level_names.h"

namespace legion {

namespace {

using namespace level_names;

Json Num(float v) {
    return FloatToJsonNumber(v);
}
Json Vec(Vector3 v) {
    return Json::array({Num(v.x), Num(v.y), Num(v.z)});
}
Json Vec(Vector2 v) {
    return Json::array({Num(v.x), Num(v.y)});
}

Json RoadJson(const RoadPiece& r) {
    Json o = Json::object();
    o["kind"] = NameOf(kRoadKinds, r.kind);
    // An empty id is left out rather than written as "". In the same way sideWidth appears only on
    // collapsing pieces and billboards only when there are some, so a missing key stands for the
    // empty case.
    if (!r.id.empty())
        o["id"] = r.id;
    o["position"] = Vec(r.position);
    o["yaw"] = Num(r.yaw);
    o["length"] = Num(r.length);
    o["width"] = Num(r.width);
    if (r.kind == RoadKind::Collapsing)
        o["sideWidth"] = Num(r.sideWidth);
    Json points = Json::array();
    for (Vector3 p : r.wayPoints)
        points.push_back(Vec(p));
    o["wayPoints"] = std::move(points);
    if (!r.billboards.empty()) {
        Json boards = Json::array();
        for (const Billboard& b : r.billboards)
            boards.push_back(Json{{"position", Vec(b.position)}, {"yaw", Num(b.yaw)}});
        o["billboards"] = std::move(boards);
    }
    return o;
}

Json ObstacleJson(const Obstacle& ob) {
    Json o = Json::object();
    o["type"] = ObstacleTypeName(ob.type);
    o["id"] = ob.id;
    o["position"] = Vec(ob.position);
    // Keys get no yaw at all, so a yaw set on a key in the template does not reach the file.
    if (ob.type != ObstacleType::Key)
        o["yaw"] = Num(ob.yaw);
    if (HasSize(ob.type))
        o["size"] = Vec(ob.size);
    // A gate side without a value gets no key, which keeps it distinct from a side whose value is
    // 0: that one is written as {"value": 0}.
    auto side = [&](const char* key, const std::optional<int>& v) {
        if (v)
            o[key] = Json{{"value", *v}};
    };
    switch (ob.type) {
        case ObstacleType::Gate:
            o["width"] = Num(ob.width);
            side("left", ob.left);
            side("right", ob.right);
            side("center", ob.center);
            break;
        case ObstacleType::Trap:
            o["look"] = NameOf(kTrapLooks, ob.look);
            break;
        case ObstacleType::Tnt:
            o["hidden"] = ob.hidden;
            o["radius"] = Num(ob.radius);
            break;
        case ObstacleType::Switch:
            o["traps"] = ob.traps;
            break;
        case ObstacleType::HighJump:
            o["ground"] = ob.ground;
            break;
        default:
            break;
    }
    return o;
}

Json GridJson(const ArenaGrid& g) {
    return Json{{"origin", Vec(g.origin)}, {"spacing", Vec(g.spacing)}};
}

Json ArenaJson(const ArenaTemplate& a) {
    Json o = Json::object();
    o["position"] = Vec(a.position);
    o["yaw"] = Num(a.yaw);
    o["size"] = Vec(a.size);
    o["heightAdd"] = Num(a.heightAdd);
    o["grid"] = GridJson(a.grid);
    o["enemyGrid"] = GridJson(a.enemyGrid);
    Json enemies = Json::array();
    for (const EnemyPlacement& e : a.enemies) {
        Json j{{"type", NameOf(kSoldierTypes, e.type)}, {"level", e.level}};
        // An enemy is placed either by grid cell or by position, never both: once it has a cell,
        // its position is not written.
        if (e.HasCell())
            j["cell"] = Json::array({e.cellX, e.cellY});
        else
            j["position"] = Vec(e.position);
        enemies.push_back(std::move(j));
    }
    o["enemies"] = std::move(enemies);
    return o;
}

// JSON on one line with a space after every ':' and ','.
std::string Compact(const Json& v) {
    if (v.is_array()) {
        std::string s = "[";
        for (size_t i = 0; i < v.size(); ++i)
            s += (i ? ", " : "") + Compact(v[i]);
        return s + "]";
    }
    if (v.is_object()) {
        std::string s = "{";
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            // Dumping the key as a JSON string adds the quotes and escapes special characters in
            // it.
            s += (first ? "" : ", ") + Json(it.key()).dump() + ": " + Compact(it.value());
            first = false;
        }
        return s + "}";
    }
    // An indent of -1 keeps the value on one line. The replace handler puts U+FFFD in place of
    // invalid UTF-8, where the default handler would throw.
    return v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A value that fits in the line is written compactly; otherwise one member per line.
void Pretty(const Json& v, size_t indent, size_t used, std::string& out) {
    // `used` is the number of columns already taken on the current line by padding and key. For
    // "roads" that is 2 + 9 = 11, so the array stays on one line up to 89 characters.
    constexpr size_t kLineWidth = 100;
    std::string flat = Compact(v);
    // Scalars and empty containers have nothing to split, so they are written flat however long
    // they are; this also ends the recursion.
    if (!v.is_structured() || v.empty() || used + flat.size() <= kLineWidth) {
        out += flat;
        return;
    }
    std::string pad(indent + 2, ' ');
    out += v.is_array() ? "[\n" : "{\n";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first)
            out += ",\n";
        first = false;
        out += pad;
        size_t start = pad.size();
        // Only object members have a key; asking an array iterator for one throws.
        if (v.is_object()) {
            std::string key = Json(it.key()).dump() + ": ";
            out += key;
            start += key.size();
        }
        Pretty(it.value(), indent + 2, start, out);
    }
    // The closing bracket goes back to the indentation of the line that opened the value, since
    // the caller has already written that line's padding.
    out += "\n" + std::string(indent, ' ') + (v.is_array() ? "]" : "}");
}

}  // namespace

std::string LevelToJson(const LevelTemplate& t) {
    Json doc = Json::object();
    doc["level"] = t.level;
    doc["startCrowd"] = t.startCrowd;
    Json roads = Json::array();
    for (const RoadPiece& r : t.roads)
        roads.push_back(RoadJson(r));
    doc["roads"] = std::move(roads);
    Json obstacles = Json::array();
    for (const Obstacle& o : t.obstacles)
        obstacles.push_back(ObstacleJson(o));
    doc["obstacles"] = std::move(obstacles);
    Json soldiers = Json::array();
    for (const WaitingSoldier& s : t.soldiers)
        soldiers.push_back(Json{{"id", s.id},
                                {"type", NameOf(kSoldierTypes, s.type)},
                                {"level", s.level},
                                {"position", Vec(s.position)},
                                {"yaw", Num(s.yaw)}});
    doc["soldiers"] = std::move(soldiers);
    doc["arena"] = ArenaJson(t.arena);
    std::string out;
    Pretty(doc, 0, 0, out);
    return out + "\n";
}

}  // namespace legion
