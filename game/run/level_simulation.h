// A run of a level played on paper: the crowd as a set of positions in its own frame, moved
// along the road and steered by a simple policy, through the real rules and numbers of the game
// (run_rules.h): the spawn spiral with its free-place test, the removal order, gates, traps,
// falls, explosives, collapsing roads, kamikaze and waiting soldiers. The level checker uses it to
// prove that a level can be won; the level generator to tune what it writes.
//
//     RunSimulation run = SimulateRun(level);
//     if (run.survivors == 0) Report("the crowd is lost at " + run.emptyAt);
//
// The policy looks at one obstacle at a time, in road order: before each it steers the crowd
// (no faster than a finger comfortably swipes, and never past the steering limit) to where that
// obstacle does the most good or the least harm, preferring the smallest move on a tie. Where
// the game's outcome would hang on the order of contacts within one physics step (the front
// soldier straddling both gates of a pair), the simulation takes the worse one.
#pragma once

#include <string>

#include "game/run/level_data.h"

namespace legion {

struct RunPolicy {
    float lateralSpeed = 4;  // world units per second the crowd can be shifted sideways
    float step = 0.05f;      // the steering positions tried, world units apart
};

struct RunSimulation {
    int survivors = 0;    // soldiers reaching the arena
    int power = 0;        // their worth: a level-L soldier counts 2^(L-1)
    int gatesGained = 0;  // soldiers the gates added, minus those they removed
    int killed = 0;       // soldiers traps, falls, explosives and kamikaze took
    std::string emptyAt;  // id of the obstacle that took the last soldier, if it came to that
};

RunSimulation SimulateRun(const LevelTemplate& level, const RunPolicy& policy = {});

}  // namespace legion
