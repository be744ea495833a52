// DefenseTrial: one defense match played headless from the start, as the program would play it
// (loading scene, save record, the "NewChallenge" scene), for the data validator and the tests:
// does this army hold the first stage of this level index? At each level-up it takes the first
// free upgrade card on offer.
//
//     DefenseTrial trial{.assetsDir = root / "assets", .dataDir = tmp, .levelIndex = 4};
//     DefenseTrialResult r = RunDefenseTrial(trial);
//     if (!r.firstStageCleared) ...   // r.wallHealth, r.kills say how it went
//
// It makes its own game environment and world; none may be running in the process already.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/data/game_save.h"

namespace legion {

struct DefenseTrial {
    std::filesystem::path assetsDir;
    std::filesystem::path dataDir;  // an empty folder of the caller's
    int levelIndex = 1;             // the stage's level index (the saved level is one more)
    int allLevelWin = 10;           // the wall: 500 per level won, less 1500
    std::vector<SoldiersaveMatrix> army;
    double maxSeconds = 900;  // of game time in the match
    std::uint64_t seed = 1;
    bool untilLoss = false;  // play on after the first stage, until the wall falls
};

struct DefenseTrialResult {
    bool started = false;  // the scene opened and the match began
    bool firstStageCleared = false;
    bool lost = false;
    int stagesCleared = 0;
    int kills = 0;  // in the stage being played when the trial ended
    float wallHealth = 0, wallMax = 0;
    double seconds = 0;  // of game time in the match
    std::string error;   // the first error the game logged, if any
};

// Ten soldiers of levels 1 to 3, what a player has around the tenth level: the army the bot
// plays the checks with.
std::vector<SoldiersaveMatrix> ReferenceDefenseArmy();

// Every cell of the grid holds a ranged soldier of the catalogue's top level (`topLevel`): the
// strongest army a player can bring.
std::vector<SoldiersaveMatrix> StrongestDefenseArmy(int topLevel);

DefenseTrialResult RunDefenseTrial(const DefenseTrial& trial);

}  // namespace legion
