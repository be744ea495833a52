// Level checks beyond the file format: is the road continuous, does everything stand on it, can
// the crowd reach the arena. The level validator tool runs these over the level folder; the game
// itself only needs the format checks of LoadLevelFile.
//
//     for (const auto& message : ValidateLevelFolder(root / "assets/data/levels"))
//         std::cerr << message << "\n";
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/level_data.h"
#include "game/data/soldier_catalogue.h"

namespace legion {

// Tolerances of the checks, in world units unless stated otherwise.
struct LevelCheckOptions {
    float maxWayPointGap = 15;    // largest distance between consecutive way-points
    float margin = 0.5f;          // how far outside a road footprint a point may lie
    float minRoadWidth = 5;       // the crowd is steered within ±2.5 of the road's middle
    float maxJoinGap = 1;         // end of a road piece to the start of the next (x and z)
    float maxArenaDistance = 30;  // last way-point to the arena's position (x and z)
    // Enemy power ÷ the power the player can bring: this level's best crowd (EstimateBestRun)
    // plus `carriedPower`, the army kept on the grid from the levels before it.
    float maxEnemyPowerRatio = 3;
    // The sum of the best crowds' power of the levels before this one: the grid keeps every
    // soldier that reached an arena (a battle saves it before it starts, won or lost), and
    // merging keeps power, so a player at this level can have that much. ValidateLevelFolder
    // fills it in level order; 0 checks a level on its own crowd alone.
    int carriedPower = 0;
    // What the game can play at speed: gates, traps and other pieces on the road, soldiers
    // waiting on it, and the crowd the best run brings to the arena.
    int maxObstacles = 200;
    int maxWaitingSoldiers = 100;
    int maxCrowd = 600;
    // When given, every enemy's type and level must be in it (the pool has no other soldiers).
    const SoldierCatalogue* catalogue = nullptr;
};

// Every enemy of the level whose (type, level) the catalogue lacks, as
// "<fileName>: arena.enemies[i].level: ..."; empty when all are there.
std::vector<std::string> CheckEnemiesInCatalogue(const LevelTemplate& level,
                                                 std::string_view fileName,
                                                 const SoldierCatalogue& catalogue);

// The most a crowd can bring to the arena: the best gate of every pair taken, every waiting
// soldier picked up, every kamikaze taking one soldier; traps and explosives are steered around.
// Power counts a level-L soldier as 2^(L-1) level-1 soldiers, the worth of the merges it took.
struct LevelRunEstimate {
    int bestCrowd = 0;    // soldiers reaching the arena
    int bestPower = 0;    // their power
    int enemyPower = 0;   // the formation's power
    std::string emptyAt;  // id of the first obstacle after which no soldier is left, if any
};
LevelRunEstimate EstimateBestRun(const LevelTemplate& level);

// Every problem found, each as "<fileName>: <entry>.<field>: <what>"; empty when the level is
// sound. Checks: road width; way-points inside their piece, no gap above maxWayPointGap, every
// stretch between them on a road; pieces joined end to start; pieces 2, 6, 10, ... carry the two
// billboards; obstacles and waiting soldiers on the road; the path ends near the arena; a hidden
// tnt has a switch; a collapsing piece is revealed by a switch before it; an elevated deck is
// reached by a high jump before it and left by a jump down; the best run keeps at least one
// soldier and is not hopelessly weaker than the enemy formation; and a crowd steered by the
// simple policy of level_simulation.h, through the game's own rules, reaches the arena with
// soldiers left.
std::vector<std::string> ValidateLevel(const LevelTemplate& level, std::string_view fileName,
                                       const LevelCheckOptions& options = {});

// Loads every .json file of `folder` and checks each level and the table (numbers 1..N without
// gaps, at least 11), each level's enemies against its crowd and the army carried from the
// levels numbered below it. Returns every problem; empty when all is well.
std::vector<std::string> ValidateLevelFolder(const std::filesystem::path& folder,
                                             const LevelCheckOptions& options = {});

}  // namespace legion
