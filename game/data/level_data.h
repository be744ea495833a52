// LevelTemplate: one authored normal level as plain data, and LevelData: the table of them.
//
//     auto table = LevelData::LoadFolder(root / "assets/data/levels");
//     if (!table) LogError(table.error);      // "level_3.json: obstacles[4].traps[0]: ..."
//     const LevelTemplate* t = table->Find(save.level);
//
// The scene builder turns a template into objects; nothing here knows about objects. One file is
// read with LoadLevelFile (game/data/level_file.h); level_validation.h checks a level's layout.
//
// LEVEL FILE FORMAT — assets/data/levels/level_<N>.json, one JSON object. World units, degrees,
// y up, z forward (left-handed). Positions are world positions unless stated otherwise. Fields
// marked (opt) may be left out and take the default shown; no other field is accepted, so a
// misspelt name is an error.
//
//   "level": N                 level number; must equal the N of the file name
//   "startCrowd": 1            level-1 melee soldiers standing in the crowd at the start, 1..100
//   "roads": [ piece, ... ]    road pieces in running order (at least one)
//     piece: "kind" (opt "straight")  "straight" | "elevated" (a raised deck, reached by a
//                                     highJump, left by a jumpDown) | "collapsing" (a road that
//                                     is one fall zone across its width until a switch reveals
//                                     it; afterwards only its two sides are fall zones)
//            "id" (opt)              required for elevated and collapsing pieces
//            "position"              middle of the piece's start edge, on its top surface (an
//                                    elevated deck has y > 0)
//            "yaw" (opt 0)           the piece runs along (sin yaw, 0, cos yaw)
//            "length", "width" (opt 6)
//            "sideWidth" (opt 1.5)   collapsing only: width of each side fall zone once revealed
//            "wayPoints"             [[x, y, z], ...] the crowd path through this piece, in
//                                    running order, on the ground plane (soldiers' heights over
//                                    decks come from the jumps, not from the path)
//            "billboards" (opt [])   none, or exactly two: [{"position", "yaw" (opt 0)}, ...],
//                                    the two variants of which one is shown (pieces 2, 6, 10...)
//   "obstacles": [ obstacle, ... ] (opt [])  the contents of the level's "Obstacles" object.
//     Every obstacle has "type", a unique "id", "position" and (except keys) "yaw" (opt 0):
//       "gate"      "width" (opt 6) of the pair; "left" and/or "right", or "center" alone, each
//                   {"value": v} with v in -1000..1000 (soldiers added when positive, removed
//                   when negative, nothing when 0). A pair's other gate closes once one is taken.
//       "trap"      "size" (opt [2, 1, 1]), "look" (opt "spikes"): "spikes" | "saw" | "hammer".
//                   A soldier touching it dies.
//       "fall"      "size" (opt [2, 1, 2]): a hole; a soldier entering it falls.
//       "tnt"       "hidden" (opt false): starts hidden until a switch reveals it; "radius"
//                   (opt 1.5): blast radius around each of the two barrels (at local x ±1.76).
//       "switch"    "size" (opt [6, 0.2, 1]), "traps": ids of the tnt obstacles and collapsing or
//                   elevated road pieces that a soldier passing it reveals (at least one).
//       "jumpPad"   "size" (opt [2, 0.3, 2]): soldiers jump 3 up and land again.
//       "highJump"  "size" (opt [6, 1, 1]), "ground": id of the elevated piece landed on.
//       "jumpDown"  "size" (opt [6, 1, 1]): soldiers drop back to the road.
//       "kamikaze"  a soldier that runs into the first crowd soldier it touches; both vanish.
//       "key"       a lucky-box key picked up by the crowd.
//   "soldiers": [ {"id", "type": "Melee" | "Range", "level" (opt 1), "position", "yaw" (opt 0)} ]
//               (opt []) soldiers waiting on the road; they join the crowd when touched.
//   "arena": {
//     "position" (the middle of its floor), "yaw" (opt 0), "size" (opt [14, 20]) floor width and
//     depth; arena-local x runs along (cos yaw, 0, -sin yaw), z along (sin yaw, 0, cos yaw),
//     the player's side at negative z,
//     "heightAdd" (opt 0.5)    height above a cell marker at which a soldier stands,
//     "grid":      {"origin", "spacing" (opt [2, 2])}   the player's 5 × 3 cells, arena-local:
//     "enemyGrid": {"origin", "spacing" (opt [2, 2])}   cell (x, y) at origin + (x·sx, 0, y·sz)
//     "enemies": [ {"type", "level" (opt 1), "cell": [x, y]} or {"type", "level",
//                  "position": arena-local [x, y, z]}, ... ]  at least one; cells unique
//   }
//
// Ids are unique across road pieces, obstacles and soldiers. A switch may name only tnt
// obstacles and collapsing or elevated pieces; a highJump's ground only an elevated piece.
// Coordinates and lengths stay within 10000 units. Loading reports every mistake of a file, each
// as "<file>: <entry>.<field>: <what>"; LevelToJson (level_writer.h) writes the format back.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/data/game_save.h"

namespace legion {

enum class RoadKind { Straight, Elevated, Collapsing };

// World direction of a yaw in degrees: forward (sin, 0, cos) and right (cos, 0, -sin).
Vector3 YawForward(float yawDegrees);
Vector3 YawRight(float yawDegrees);

struct Billboard {
    Vector3 position;
    float yaw = 0;
    bool operator==(const Billboard&) const = default;
};

struct RoadPiece {
    RoadKind kind = RoadKind::Straight;
    std::string id;
    Vector3 position;  // middle of the start edge, on the top surface
    float yaw = 0;
    float length = 0;
    float width = 6;
    float sideWidth = 1.5f;  // collapsing only
    std::vector<Vector3> wayPoints;
    std::vector<Billboard> billboards;  // empty, or the two variants

    Vector3 Start() const { return position; }
    Vector3 End() const { return position + YawForward(yaw) * length; }
    // Whether `p` lies over the piece's footprint (x and z only), widened by `margin`.
    bool Covers(Vector3 p, float margin) const;
    bool operator==(const RoadPiece&) const = default;
};

enum class ObstacleType {
    Gate,
    Trap,
    Fall,
    Tnt,
    Switch,
    JumpPad,
    HighJump,
    JumpDown,
    Kamikaze,
    Key
};
enum class TrapLook { Spikes, Saw, Hammer };

const char* ObstacleTypeName(ObstacleType type);  // the file's name, e.g. "highJump"

// One entry of the "Obstacles" object. Fields that do not belong to `type` keep their defaults.
struct Obstacle {
    ObstacleType type = ObstacleType::Trap;
    std::string id;
    Vector3 position;
    float yaw = 0;
    Vector3 size;  // trigger box (full extents) of trap, fall, switch, jumpPad, highJump, jumpDown

    // gate
    float width = 6;
    std::optional<int> left, right, center;
    // trap
    TrapLook look = TrapLook::Spikes;
    // tnt
    bool hidden = false;
    float radius = 1.5f;
    // switch: ids of the tnt obstacles and collapsing/elevated road pieces it reveals
    std::vector<std::string> traps;
    // highJump: id of the elevated road piece landed on
    std::string ground;

    bool operator==(const Obstacle&) const = default;
};

struct WaitingSoldier {
    std::string id;
    SoldierType type = SoldierType::Melee;
    int level = 1;
    Vector3 position;
    float yaw = 0;
    bool operator==(const WaitingSoldier&) const = default;
};

struct ArenaGrid {
    static constexpr int kColumns = 5;  // x 0..4
    static constexpr int kRows = 3;     // y 0..2

    Vector3 origin;  // arena-local position of cell (0, 0)
    Vector2 spacing{2, 2};

    Vector3 Cell(int x, int y) const { return origin + Vector3(x * spacing.x, 0, y * spacing.y); }
    bool operator==(const ArenaGrid&) const = default;
};

struct EnemyPlacement {
    SoldierType type = SoldierType::Melee;
    int level = 1;
    int cellX = -1, cellY = -1;  // the enemy-grid cell, or -1 when placed by position
    Vector3 position;            // arena-local; from the cell when placed on one

    bool HasCell() const { return cellX >= 0; }
    bool operator==(const EnemyPlacement&) const = default;
};

struct ArenaTemplate {
    Vector3 position;
    float yaw = 0;
    Vector2 size{14, 20};
    float heightAdd = 0.5f;
    ArenaGrid grid;
    ArenaGrid enemyGrid;
    std::vector<EnemyPlacement> enemies;

    Vector3 ToWorld(Vector3 local) const {
        return position + YawRight(yaw) * local.x + Vector3(0, local.y, 0) +
               YawForward(yaw) * local.z;
    }
    bool operator==(const ArenaTemplate&) const = default;
};

struct LevelTemplate {
    int level = 0;
    int startCrowd = 1;
    std::vector<RoadPiece> roads;
    std::vector<Obstacle> obstacles;
    std::vector<WaitingSoldier> soldiers;
    ArenaTemplate arena;

    // Every piece's way-points in running order: the crowd's run path.
    std::vector<Vector3> PathPoints() const;
    const RoadPiece* FindRoad(const std::string& id) const;
    const Obstacle* FindObstacle(const std::string& id) const;
    bool operator==(const LevelTemplate&) const = default;
};

// The table of normal levels, keyed by level number.
class LevelData {
  public:
    static constexpr int kMinLevels = 11;  // the last eleven levels repeat once the table ends

    std::map<int, LevelTemplate> Levels;

    // Rebuilds Levels from `levels`, keyed by each template's number. A second template with a
    // number already taken is refused (the first stays) and reported: returns an empty string
    // when every template went in, else a message naming the repeated numbers.
    std::string FillLevel(std::vector<LevelTemplate> levels);
    // Empty when the numbers are 1..N without gaps and N >= kMinLevels, else the problem.
    std::string CheckNumbering() const;

    const LevelTemplate* Find(int level) const;
    int Count() const { return static_cast<int>(Levels.size()); }

    // Loads every level_<N>.json of `folder` (files not ending in .json are ignored, any other
    // .json name is an error), then applies FillLevel and CheckNumbering. The first problem
    // found is the error.
    static LoadResult<LevelData> LoadFolder(const std::filesystem::path& folder);
};

using LevelTable = LevelData;

}  // namespace legion
