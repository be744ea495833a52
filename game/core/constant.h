// Constant: fixed tuning numbers shared by the shop, the rewards and the lucky spin.
#pragma once

#include <cstdint>

#include "engine/platform/date_time.h"

namespace legion {

struct Constant {
    // Gold price of the first soldier of a type; also scales the lucky box's and spin's gold.
    static constexpr int PRICE_BASE = 100;
    // Price increase per soldier of that type bought with gold (100, 405, 710, ...).
    static constexpr int PRICE_STEP = 305;
    // The two current soldier prices added up: the scale of the spin's and the statues' gold.
    static constexpr int PriceSum(int soldiersBoughtWithGold) {
        return PRICE_BASE * 2 + PRICE_STEP * soldiersBoughtWithGold;
    }
    // Gold for winning level 1, and the extra gold per further level won.
    static constexpr int REWARD_BASE = 200;
    static constexpr int REWARD_STEP = 300;
    // 2022-11-16 00:00 local time: `GameSave::spinResetTime` counts whole seconds from it.
    static inline const DateTime ORIGINAL_TIME = DateTime::FromCivil(2022, 11, 16);
    // The same moment as seconds since 1970-01-01 00:00 on the same naive local clock.
    static constexpr std::int64_t ORIGINAL_TIME_SECONDS = 1668556800;
};

}  // namespace legion
