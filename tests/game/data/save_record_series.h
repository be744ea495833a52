// The records the save writer stores, one per step: each differs in many fields, so that a torn
// write could never pass for another step's record.
#pragma once

#include "game/data/game_save.h"

namespace legion::test {

inline GameSave SeriesRecord(int step) {
    GameSave s(20816, 499584);
    s.isNew = false;
    s.gold = step;
    s.bricks = step * 3;
    s.level = step % 60 + 1;
    s.allLevelWin = step + 1;
    s.language = step % 2 ? "Vietnamese" : "English";
    s.speedGame = 1.0f + static_cast<float>(step % 4) * 0.5f;
    for (int i = 0; i < step % 15; ++i)
        s.soldiersSaveMatrix.emplace_back(
            i % 5, i / 5, i % 2 ? SoldierType::Range : SoldierType::Melee, step % 9 + 1);
    s.saveMission = {
        {1, 5.0f - static_cast<float>(step % 5), false}, {2, 3, step % 3 == 0}, {3, 10, false}};
    s.levelRewardCollected[static_cast<std::size_t>(step % 10)] = true;
    return s;
}

}  // namespace legion::test
