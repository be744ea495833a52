// LevelRiseReward: one milestone of the level-rise ladder, and the authored table of them
// (assets/data/level_rise.json).
//
//     auto table = LoadLevelRiseRewards(env->AssetPath("data/level_rise.json"));
//     if (!table) LogError(table.error);   // "level_rise.json: milestones[3].coin: ..."
//
// File format: {"milestones": [{"level": 4, "coin": 1000}, ...]}. Both fields are required and
// no other field is allowed; `level` is the number of levels won plus one that unlocks the row
// (at least 1, strictly rising along the list), `coin` the gold of its ordinary reward (0 ..
// 100,000,000; the advertisement pays three times as much). At least one milestone. The main
// screen's red dot assumes a milestone every 4 levels (4, 8, 12, ...), as the authored table has.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "game/data/game_save.h"

namespace legion {

struct LevelRiseReward {
    int level = 0;
    int coin = 0;
    bool operator==(const LevelRiseReward&) const = default;
};

LoadResult<std::vector<LevelRiseReward>> ParseLevelRiseRewards(std::string_view text,
                                                               std::string_view fileName);
LoadResult<std::vector<LevelRiseReward>> LoadLevelRiseRewards(const std::filesystem::path& file);

}  // namespace legion
