// Saturating arithmetic for the record's counters (gold, bricks, levels, retries, keys, ...):
// a sum beyond the int range stops at its end instead of wrapping round, which in C++ is
// undefined behaviour and in a player's record would turn a fortune into a debt.
//
//     AddTo(save.gold, reward);                        // stops at INT_MAX
//     int price = ClampToInt(base + std::int64_t(count) * step);
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace legion {

constexpr int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// `value` + `amount`, held to the int range. Any int64 amount is safe: it is held to ±2^33
// first, far past anything that could still move an int, so the sum cannot overflow either.
constexpr int SaturatingAdd(int value, std::int64_t amount) {
    constexpr std::int64_t kReach = std::int64_t{1} << 33;
    return ClampToInt(value + std::clamp(amount, -kReach, kReach));
}

constexpr void AddTo(int& counter, std::int64_t amount) {
    counter = SaturatingAdd(counter, amount);
}

}  // namespace legion
