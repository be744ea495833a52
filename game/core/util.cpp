/*
 * Shortens large amounts to a whole number with a coloured suffix, and supplies the random
 * generator that unseeded shuffles draw from.
 */
#include "game/core/util.h"

#include "game/services/game_environment.h"

namespace legion {

namespace {
const char* ColorName(TextColor c) {
    switch (c) {
        case TextColor::white:
            return "white";
        case TextColor::yellow:
            return "yellow";
        case TextColor::red:
            return "red";
    }
    return "white";
}
}  // namespace

std::string Util::LargeNumberConvert(long long number, TextColor color) {
    struct Step {
        long long from, divisor;
        const char* suffix;
    };
    // Largest threshold first, since the first match wins. Thousands start at 100000 but divide by
    // 1000: 99999 stays in full, 100000 gives 100 and K.
    static constexpr Step kSteps[] = {
        {1000000000LL, 1000000000LL, "B"}, {1000000LL, 1000000LL, "M"}, {100000LL, 1000LL, "K"}};
    for (const Step& s : kSteps)
        if (number >= s.from)
            return std::to_string(number / s.divisor) + " <color=" + ColorName(color) + ">" +
                   s.suffix + "</color>";
    return std::to_string(number);
}

std::mt19937& Util::rng() {
    if (GameEnvironment* env = GameEnvironment::TryCurrent())
        return env->rng();
    // Seeded once, then kept, so later calls continue one sequence.
    static std::mt19937 fallback{std::random_device{}()};
    return fallback;
}

}  // namespace legion
