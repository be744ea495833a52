/*
 * Reads the JSON text of one level into a LevelTemplate and collects the mistakes it finds on the
 * way. ParseLevel and LoadLevelFile differ only in where the JSON comes from; both pass the
 * document to LevelFromJson, which runs a LevelParser over it. The parse methods fill their part
 * of the template and record failures on the shared root reader instead of returning them, so they
 * may hand back half-filled values. LevelFromJson therefore looks at the root at the end and lets
 * the template out only if nothing failed. Checks across entries, for ids and references, come
 * last because they need every entry to be read well.
 */
#include "game/data/level_file.h"

#include <charconv>
#include <cmath>
#include <set>
#include <utility>

#include "engine/platform/json.h"
#include "engine/platform/json_reader.h"
#include "game/data/data_fields.h"
#include "game/data/level_names.h"

namespace legion {

namespace {

using namespace level_names;

constexpr int kMaxDepth = 16;
constexpr int kMaxStartCrowd = 100;
// The messages for gate values, soldier levels and extents spell these limits out as text, so
// changing a limit means changing its message too.
constexpr int kMaxGateValue = 1000;
constexpr int kMaxSoldierLevel = 99;
constexpr float kMaxExtent = 10000;  // no coordinate or length of a level goes beyond this

// Reads a level object into a template. Every mistake of the file is recorded (the platform
// reader goes on after one); checks of ranges and references run only on values read well, so
// one mistake gives one message.
class LevelParser {
  public:
    // Keeps a reference to the reader, not a copy: the reader must outlive the parser, and
    // failures recorded through it are what the caller later sees in root.Ok().
    explicit LevelParser(const JsonReader& root) : root_(root) {}

    void Parse(std::optional<int> fileNumber, LevelTemplate& out) {
        if (!ExpectObject(root_))
            return;
        OnlyKeys(root_, {"level", "startCrowd", "roads", "obstacles", "soldiers", "arena"});
        // The range and file-name checks run only on a number that was read. When the file name
        // gave no number, the comparison is skipped and any level from 1 up is accepted.
        if (ReadField(root_, "level", out.level, kRequired)) {
            if (out.level < 1)
                root_.FailField("level", "must be 1 or more");
            else if (fileNumber && *fileNumber != out.level)
                root_.FailField("level", "is " + std::to_string(out.level) +
                                             " but the file is named for level " +
                                             std::to_string(*fileNumber));
        }
        if (ReadField(root_, "startCrowd", out.startCrowd) &&
            (out.startCrowd < 1 || out.startCrowd > kMaxStartCrowd))
            root_.FailField("startCrowd", "must be 1.." + std::to_string(kMaxStartCrowd));

        JsonReader roads = root_.Array("roads");
        // The presence test keeps the message about an empty list from being given for a list that
        // is not there at all.
        if (roads.IsPresent() && roads.Size() == 0)
            roads.Fail("needs at least one road piece");
        for (JsonReader r : roads)
            out.roads.push_back(ParseRoad(r));
        for (JsonReader o : root_.OptionalArray("obstacles"))
            out.obstacles.push_back(ParseObstacle(o));
        for (JsonReader s : root_.OptionalArray("soldiers"))
            out.soldiers.push_back(ParseSoldier(s));
        ParseArena(root_.Object("arena"), out.arena);

        // CheckIds pairs template entries with JSON entries by index, which holds only after a
        // parse without mistakes. CheckReferences waits in turn for unique ids, since its lookups
        // return the first match and a repeated id could point it at the wrong entry.
        if (root_.Ok())
            CheckIds(out);
        if (root_.Ok())
            CheckReferences(out);
    }

  private:
    template <typename E, size_t N>
    bool Enum(const JsonReader& r, std::string_view key, const Names<E, N>& names, E& out,
              bool required) {
        std::string text;
        if (!ReadField(r, key, text, required))
            return false;
        for (const auto& [name, v] : names) {
            if (text == name) {
                out = v;
                return true;
            }
        }
        r.FailField(key, "\"" + text + "\" is not one of " + NameList(names));
        return false;
    }

    // Tests each axis on its own, so the limit is a cube: (10000, 10000, 10000) is still inside. A
    // NaN fails its comparison and counts as outside.
    static bool InWorld(Vector3 p) {
        return std::fabs(p.x) <= kMaxExtent && std::fabs(p.y) <= kMaxExtent &&
               std::fabs(p.z) <= kMaxExtent;
    }

    void Position(const JsonReader& r, std::string_view key, Vector3& out,
                  bool required = kRequired) {
        if (ReadField(r, key, out, required) && !InWorld(out))
            r.FailField(key, "lies further than 10000 units from the origin");
    }

    void PositiveField(const JsonReader& r, std::string_view key, float& out,
                       bool required = kOptional) {
        // Written as a negated range rather than two opposite tests, so that a NaN is refused as
        // well.
        if (ReadField(r, key, out, required) && !(out > 0 && out <= kMaxExtent))
            r.FailField(key, "must be greater than 0 and at most 10000");
    }

    void Yaw(const JsonReader& r, float& out) {
        if (ReadField(r, "yaw", out) && std::fabs(out) > 3600)
            r.FailField("yaw", "must be within ±3600 degrees");
    }

    RoadPiece ParseRoad(const JsonReader& r) {
        RoadPiece road;
        if (!ExpectObject(r))
            return road;
        OnlyKeys(r, {"kind", "id", "position", "yaw", "length", "width", "sideWidth", "wayPoints",
                     "billboards"});
        // An absent kind counts as good and leaves the piece straight. A kind that was misread
        // switches off the checks below that depend on it, so that one mistake does not bring a
        // string of misleading messages.
        bool kindOk = !r.Has("kind") || Enum(r, "kind", kRoadKinds, road.kind, kOptional);
        ReadField(r, "id", road.id);
        bool positionOk = ReadField(r, "position", road.position, kRequired);
        // Done here rather than through Position(), because the deck height check below has to
        // know whether the position was usable.
        if (positionOk && !InWorld(road.position)) {
            r.FailField("position", "lies further than 10000 units from the origin");
            positionOk = false;
        }
        Yaw(r, road.yaw);
        PositiveField(r, "length", road.length, kRequired);
        PositiveField(r, "width", road.width);
        bool sideOk = ReadField(r, "sideWidth", road.sideWidth);

        if (kindOk && road.kind != RoadKind::Straight && road.id.empty())
            r.FailField("id", std::string("an ") + NameOf(kRoadKinds, road.kind) +
                                  " piece needs an id (switches and high jumps name it)");
        if (kindOk && positionOk && road.kind == RoadKind::Elevated && road.position.y <= 0)
            r.FailField("position", "an elevated deck needs a height (y) above 0");
        // A written sideWidth is refused on other kinds, even if its value would be fine. For a
        // collapsing piece the default is checked too: 1.5 on each side of a width of 6 leaves a
        // lane of 3, but with a width of 3 nothing is left (1.5 * 2 >= 3), so such a piece fails
        // without naming a sideWidth.
        if (kindOk && r.Has("sideWidth") && road.kind != RoadKind::Collapsing)
            r.FailField("sideWidth", "only collapsing pieces have side fall zones");
        else if (kindOk && road.kind == RoadKind::Collapsing && (sideOk || !r.Has("sideWidth")) &&
                 (road.sideWidth <= 0 || road.sideWidth * 2 >= road.width))
            r.FailField(
                "sideWidth",
                "must be greater than 0 and leave a middle lane (less than half the width)");

        for (JsonReader p : r.Array("wayPoints")) {
            Vector3 point;
            // A point that cannot be read is left out, while one that is merely too far away is
            // reported and still added. The list can thus be shorter than the JSON array, but only
            // in a level that is going to be rejected.
            if (!ReadValue(p, point))
                continue;
            if (!InWorld(point))
                p.Fail("lies further than 10000 units from the origin");
            road.wayPoints.push_back(point);
        }
        JsonReader boards = r.OptionalArray("billboards");
        if (boards.Size() != 0 && boards.Size() != 2)
            boards.Fail("needs none or exactly two (the two variants), has " +
                        std::to_string(boards.Size()));
        for (JsonReader b : boards) {
            Billboard board;
            if (ExpectObject(b)) {
                OnlyKeys(b, {"position", "yaw"});
                Position(b, "position", board.position);
                Yaw(b, board.yaw);
            }
            road.billboards.push_back(board);
        }
        return road;
    }

    // Leaves `out` empty when the side is absent or its value cannot be read. A side with value 0
    // still sets it, so an empty optional means no gate on that side, which differs from a gate
    // that changes nothing.
    void GateSide(const JsonReader& r, std::string_view key, std::optional<int>& out) {
        JsonReader side = r.OptionalObject(key);
        if (!side.IsPresent())
            return;
        OnlyKeys(side, {"value"});
        int value = 0;
        if (!ReadField(side, "value", value, kRequired))
            return;
        if (value < -kMaxGateValue || value > kMaxGateValue)
            side.FailField("value", "must be within -1000..1000");
        out = value;
    }

    Obstacle ParseObstacle(const JsonReader& r) {
        Obstacle o;
        // The type is read before anything else because it decides which fields are allowed.
        // Without it a default obstacle is returned, and the caller still adds one entry for this
        // array element.
        if (!ExpectObject(r) || !Enum(r, "type", kObstacleTypes, o.type, kRequired))
            return o;
        // This switch has a case for every ObstacleType and no default. A new type needs its own
        // case here, or its misspelt fields would go unreported.
        switch (o.type) {
            case ObstacleType::Gate:
                OnlyKeys(r, {"type", "id", "position", "yaw", "width", "left", "right", "center"});
                break;
            case ObstacleType::Trap:
                OnlyKeys(r, {"type", "id", "position", "yaw", "size", "look"});
                break;
            case ObstacleType::Tnt:
                OnlyKeys(r, {"type", "id", "position", "yaw", "hidden", "radius"});
                break;
            case ObstacleType::Switch:
                OnlyKeys(r, {"type", "id", "position", "yaw", "size", "traps"});
                break;
            case ObstacleType::HighJump:
                OnlyKeys(r, {"type", "id", "position", "yaw", "size", "ground"});
                break;
            case ObstacleType::Fall:
            case ObstacleType::JumpPad:
            case ObstacleType::JumpDown:
                OnlyKeys(r, {"type", "id", "position", "yaw", "size"});
                break;
            case ObstacleType::Kamikaze:
                OnlyKeys(r, {"type", "id", "position", "yaw"});
                break;
            case ObstacleType::Key:
                OnlyKeys(r, {"type", "id", "position"});
                break;
        }
        ReadField(r, "id", o.id, kRequired);
        Position(r, "position", o.position);
        // Also runs for a key, whose "yaw" has already been refused by the field list above; a
        // valid key therefore keeps yaw 0.
        Yaw(r, o.yaw);
        if (HasSize(o.type)) {
            // Set before reading, since the default depends on the type; an obstacle without
            // "size" keeps this value.
            o.size = DefaultSize(o.type);
            if (ReadField(r, "size", o.size) &&
                !(o.size.x > 0 && o.size.y > 0 && o.size.z > 0 && InWorld(o.size)))
                r.FailField("size", "every extent must be greater than 0 and at most 10000");
        }

        switch (o.type) {
            case ObstacleType::Gate:
                PositiveField(r, "width", o.width);
                GateSide(r, "left", o.left);
                GateSide(r, "right", o.right);
                GateSide(r, "center", o.center);
                // Asks whether the fields are present rather than whether the optionals are set. A
                // side with a bad value has left its optional empty, and testing that would add a
                // false message about a missing gate.
                if (r.Has("center") && (r.Has("left") || r.Has("right")))
                    r.FailField("center", "a center gate stands alone: no left or right");
                else if (!r.Has("center") && !r.Has("left") && !r.Has("right"))
                    r.Fail("a gate needs \"left\" and/or \"right\", or \"center\"");
                break;
            case ObstacleType::Trap:
                Enum(r, "look", kTrapLooks, o.look, kOptional);
                break;
            case ObstacleType::Tnt:
                ReadField(r, "hidden", o.hidden);
                PositiveField(r, "radius", o.radius);
                break;
            case ObstacleType::Switch: {
                JsonReader traps = r.Array("traps");
                if (traps.IsPresent() && traps.Size() == 0)
                    traps.Fail("a switch needs at least one trap to reveal");
                // Adds exactly one id per array element, so index k means the same entry in
                // o.traps and in the JSON. CheckReferences uses that to put its message on the
                // right element.
                for (JsonReader t : traps) {
                    std::string id;
                    ReadValue(t, id);
                    o.traps.push_back(std::move(id));
                }
                break;
            }
            case ObstacleType::HighJump:
                ReadField(r, "ground", o.ground, kRequired);
                break;
            default:
                break;
        }
        return o;
    }

    // Shared by waiting soldiers and arena enemies. Without the field, `level` keeps the caller's
    // default of 1.
    void Level(const JsonReader& r, int& level) {
        if (ReadField(r, "level", level) && (level < 1 || level > kMaxSoldierLevel))
            r.FailField("level", "must be 1..99");
    }

    WaitingSoldier ParseSoldier(const JsonReader& r) {
        WaitingSoldier s;
        if (!ExpectObject(r))
            return s;
        OnlyKeys(r, {"id", "type", "level", "position", "yaw"});
        ReadField(r, "id", s.id, kRequired);
        Enum(r, "type", kSoldierTypes, s.type, kRequired);
        Level(r, s.level);
        Position(r, "position", s.position);
        Yaw(r, s.yaw);
        return s;
    }

    // Used for both the player's and the enemy grid. The second spacing number is the step between
    // rows, which ArenaGrid::Cell applies along z.
    void ParseGrid(const JsonReader& r, ArenaGrid& grid) {
        if (!ExpectObject(r))
            return;
        OnlyKeys(r, {"origin", "spacing"});
        Position(r, "origin", grid.origin);
        if (ReadField(r, "spacing", grid.spacing) &&
            !(grid.spacing.x > 0 && grid.spacing.y > 0 && grid.spacing.x <= 100 &&
              grid.spacing.y <= 100))
            r.FailField("spacing", "both must be greater than 0 and at most 100");
    }

    void ParseArena(const JsonReader& r, ArenaTemplate& arena) {
        if (!ExpectObject(r))
            return;
        OnlyKeys(r, {"position", "yaw", "size", "heightAdd", "grid", "enemyGrid", "enemies"});
        Position(r, "position", arena.position);
        Yaw(r, arena.yaw);
        if (ReadField(r, "size", arena.size) &&
            !(arena.size.x > 0 && arena.size.y > 0 && arena.size.x <= kMaxExtent &&
              arena.size.y <= kMaxExtent))
            r.FailField("size", "both must be greater than 0 and at most 10000");
        if (ReadField(r, "heightAdd", arena.heightAdd) &&
            !(arena.heightAdd >= 0 && arena.heightAdd <= 100))
            r.FailField("heightAdd", "must be 0..100");
        ParseGrid(r.Object("grid"), arena.grid);
        // Must be parsed before the enemies, because an enemy given by cell takes its position
        // from this grid at once. With origin (-4, 0, 3) and spacing (2, 2), cell [3, 1] becomes
        // (-4 + 3 * 2, 0, 3 + 1 * 2) = (2, 0, 5).
        ParseGrid(r.Object("enemyGrid"), arena.enemyGrid);

        JsonReader enemies = r.Array("enemies");
        if (enemies.IsPresent() && enemies.Size() == 0)
            enemies.Fail("needs at least one enemy");
        // Holds the cells used so far. Enemies placed by position are not entered, so they are
        // never compared with an occupied cell.
        std::set<std::pair<int, int>> taken;
        for (JsonReader e : enemies) {
            EnemyPlacement enemy;
            if (!ExpectObject(e))
                continue;
            OnlyKeys(e, {"type", "level", "cell", "position"});
            Enum(e, "type", kSoldierTypes, enemy.type, kRequired);
            Level(e, enemy.level);
            // The two tests are equal both when neither field is given and when both are, so one
            // comparison catches the two cases.
            if (e.Has("cell") == e.Has("position")) {
                e.Fail("needs exactly one of \"cell\" or \"position\"");
            } else if (e.Has("cell")) {
                Vector2 cell;
                if (ReadField(e, "cell", cell)) {
                    // Checked as floats first: a float beyond int converts with undefined
                    // behaviour, so only a number known to be a small whole one is cast.
                    const bool onGrid = cell.x == std::floor(cell.x) &&
                                        cell.y == std::floor(cell.y) && cell.x >= 0 &&
                                        cell.x < ArenaGrid::kColumns && cell.y >= 0 &&
                                        cell.y < ArenaGrid::kRows;
                    const int x = onGrid ? static_cast<int>(cell.x) : 0;
                    const int y = onGrid ? static_cast<int>(cell.y) : 0;
                    if (!onGrid)
                        e.FailField("cell", "expected whole numbers [x, y] with x 0..4 and y 0..2");
                    else if (!taken.emplace(x, y).second)
                        e.FailField("cell", "cell [" + std::to_string(x) + ", " +
                                                std::to_string(y) + "] already holds an enemy");
                    // Setting these is what makes HasCell() true; an enemy placed by position
                    // keeps -1 in both.
                    enemy.cellX = x;
                    enemy.cellY = y;
                    enemy.position = arena.enemyGrid.Cell(x, y);
                }
            } else {
                Position(e, "position", enemy.position);
            }
            arena.enemies.push_back(enemy);
        }
    }

    // Puts the ids of roads, obstacles and soldiers into one set, so a soldier may not share an id
    // with a road either. The message for a repeated id goes to the later entry in that order.
    void CheckIds(const LevelTemplate& t) {
        std::set<std::string> ids;
        auto add = [&](const std::string& id, const JsonReader& where) {
            if (id.empty())
                where.FailField("id", "must not be empty");
            else if (!ids.insert(id).second)
                where.FailField("id", "the id \"" + id + "\" is used twice");
        };
        JsonReader roads = root_.Array("roads");
        // A piece without an "id" field is skipped, but one that writes an empty id is reported.
        // Obstacles and soldiers are added without this test because their id is required.
        for (size_t i = 0; i < t.roads.size(); ++i)
            if (roads[i].Has("id"))
                add(t.roads[i].id, roads[i]);
        JsonReader obstacles = root_.OptionalArray("obstacles");
        for (size_t i = 0; i < t.obstacles.size(); ++i)
            add(t.obstacles[i].id, obstacles[i]);
        JsonReader soldiers = root_.OptionalArray("soldiers");
        for (size_t i = 0; i < t.soldiers.size(); ++i)
            add(t.soldiers[i].id, soldiers[i]);
    }

    // Switches reveal hideable traps only; a high jump lands on an elevated deck only.
    void CheckReferences(const LevelTemplate& t) {
        JsonReader obstacles = root_.OptionalArray("obstacles");
        for (size_t i = 0; i < t.obstacles.size(); ++i) {
            const Obstacle& o = t.obstacles[i];
            // Obstacles other than switches have no traps in the template, so the loop below does
            // nothing for them.
            JsonReader traps = obstacles[i].OptionalArray("traps");
            for (size_t k = 0; k < o.traps.size(); ++k) {
                const std::string& id = o.traps[k];
                // The id may belong to either list. Ids are unique by now, so at most one of the
                // two pointers is set.
                const RoadPiece* road = t.FindRoad(id);
                const Obstacle* other = t.FindObstacle(id);
                if ((road && road->kind != RoadKind::Straight) ||
                    (other && other->type == ObstacleType::Tnt))
                    continue;
                // Tells an id of the wrong sort from an unknown one. Any road that gets here is
                // straight, since the other kinds passed the test above; naming a trap "spikes1",
                // for example, is answered with its type name.
                if (road || other)
                    traps[k].Fail("\"" + id + "\" is a " +
                                  (road ? std::string("straight road piece")
                                        : ObstacleTypeName(other->type)) +
                                  "; a switch reveals tnt and collapsing or elevated road pieces");
                else
                    traps[k].Fail("no tnt or collapsing/elevated road with id \"" + id + "\"");
            }
            if (o.type == ObstacleType::HighJump) {
                // An empty ground finds no road, so it is reported here like an unknown id.
                const RoadPiece* road = t.FindRoad(o.ground);
                if (!road || road->kind != RoadKind::Elevated)
                    obstacles[i].FailField("ground",
                                           "no elevated road piece with id \"" + o.ground + "\"");
            }
        }
    }

    const JsonReader& root_;
};

}  // namespace

// Accepts exactly one spelling for each number: "level_12.json" gives 12, while "level_012.json",
// "level_0.json" and "level_+1.json" give nothing.
std::optional<int> LevelNumberFromFileName(std::string_view name) {
    constexpr std::string_view prefix = "level_", suffix = ".json";
    // Prefix and suffix take 11 characters, so a name must have at least 12. This guarantees one
    // character between them, which digits.front() below depends on.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix))
        return std::nullopt;
    std::string_view digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Plain decimal digits without a leading zero: one spelling per number, no sign.
    if (digits.size() > 6 || digits.front() == '0')
        return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    int n = 0;
    // At most six digits get this far, so the largest value is 999999 and fits an int.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return n;
}

namespace {

// The file name serves twice: it names the reader and supplies the level number that the "level"
// field has to match. On failure the partly filled template is dropped and only the collected text
// is returned.
LoadResult<LevelTemplate> LevelFromJson(const Json& doc, std::string_view fileName) {
    JsonReader root{std::string(fileName), doc};
    LevelTemplate level;
    LevelParser(root).Parse(LevelNumberFromFileName(fileName), level);
    if (!root.Ok())
        return LoadResult<LevelTemplate>::Failure(root.ErrorText());
    return LoadResult<LevelTemplate>::Ok(std::move(level));
}

}  // namespace

// ParseJson is given only the text, so the file name is put in front of a syntax error here.
LoadResult<LevelTemplate> ParseLevel(std::string_view text, std::string_view fileName) {
    JsonResult parsed = ParseJson(text, kMaxDepth);
    if (!parsed)
        return LoadResult<LevelTemplate>::Failure(std::string(fileName) + ": " + parsed.error);
    return LevelFromJson(*parsed, fileName);
}

LoadResult<LevelTemplate> LoadLevelFile(const std::filesystem::path& file) {
    JsonResult parsed = ReadJsonFile(file, kMaxDepth);
    if (!parsed)
        return LoadResult<LevelTemplate>::Failure(parsed.error);
    // Passes the bare file name without its folder, since the level number is recognised only in a
    // name that starts with "level_".
    return LevelFromJson(*parsed, file.filename().string());
}

}  // namespace legion
