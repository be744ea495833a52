// Tuning the difficulty curve level by level, in level order: a level's difficulty changes the
// army every later level inherits, so each is tuned against the armies players really bring.
//
// Per seed it keeps a checkpoint: the data folder after the levels before and after the modes the
// bot plays between levels (the merge challenge, the boss levels), as a full run hands it on. For
// level k it makes a candidate level file with the generator (the level's step in the difficulty
// file changed), plays level k alone from every checkpoint with the bot until it is won, and
// takes the wins over the attempts as the level's rate. It moves the step until the rate sits in
// the middle of the level's band (or the formation cannot change any finer), writes the step and
// the level file, and the folders after those wins become the checkpoints of level k + 1.
//
//     TunePlan plan{.legion = "build/release/app/legion", .first = 11, .last = 30};
//     return Tune(plan);  // 0 when every level found a step within its band
#pragma once

#include <filesystem>
#include <string>

namespace legion::balance {

struct TunePlan {
    std::filesystem::path legion;      // the game
    std::filesystem::path generator;   // tools/level_generator
    std::filesystem::path assets;      // the assets folder whose data/levels are rewritten
    std::filesystem::path difficulty;  // the generator's difficulty file, rewritten
    std::filesystem::path work;        // checkpoints and candidates below it
    int first = 1, last = 30;          // the levels to tune; those before are played as they are
    int seeds = 64;                    // checkpoints
    int jobs = 6;                      // games at once
    double skill = 0.6;                // the player the curve is tuned for
    int maxTries = 8;       // attempts at a level from one checkpoint before that seed is dropped
    int maxCandidates = 5;  // steps tried per level at most
    int firstLevels = 10;   // levels 1..firstLevels must be won at least at `easyRate`
    double easyRate = 0.95;
    double aimRate = 0.78, tolerance = 0.025;  // the later levels' rate, and how near is enough
    std::string now = "2026-12-29T10:00:00";   // the clock every game sees
};

// Returns 0 when every tuned level ended within its band, 1 when some did not (the closest step
// is kept), 2 when the games or the generator could not be run.
int Tune(const TunePlan& plan);

}  // namespace legion::balance
