#include "app/bot_skill.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace legion {

namespace {

// The knobs at S = 0; each eases to the expert's value at S = 1.
constexpr float kShortestLookAhead = 6;    // world units
constexpr double kLongestReaction = 0.6;   // seconds
constexpr float kWidestAimError = 0.8f;    // world units
constexpr double kMostWorseGates = 0.3;    // chance per pair of gates
constexpr double kFewestMerges = 0.5;      // chance per pair on the grid
constexpr double kSmallestBuyShare = 0.3;  // of the gold
// Odd constant mixed into the seed so the bot's stream differs from the game's own.
constexpr std::uint64_t kStreamSalt = 0xB07511A7E5ull;

}  // namespace

BotSkill::BotSkill(double skill, std::uint64_t seed)
    : skill_(std::isfinite(skill) ? std::clamp(skill, 0.0, 1.0) : 1.0), rng_(seed ^ kStreamSalt) {}

float BotSkill::lookAhead() const {
    if (expert())
        return std::numeric_limits<float>::infinity();
    return kShortestLookAhead / static_cast<float>(1 - skill_);
}

double BotSkill::reactionSeconds() const {
    return kLongestReaction * (1 - skill_);
}

float BotSkill::maxAimError() const {
    return kWidestAimError * static_cast<float>(1 - skill_);
}

double BotSkill::worseGateChance() const {
    return kMostWorseGates * (1 - skill_);
}

double BotSkill::mergeChance() const {
    return kFewestMerges + (1 - kFewestMerges) * skill_;
}

double BotSkill::buyShareOfGold() const {
    return kSmallestBuyShare + (1 - kSmallestBuyShare) * skill_;
}

double BotSkill::Uniform() {
    // The top 53 bits as a fraction: the same numbers on every standard library.
    return static_cast<double>(rng_() >> 11) * 0x1.0p-53;
}

float BotSkill::AimError() {
    if (expert())
        return 0;
    return maxAimError() * static_cast<float>(2 * Uniform() - 1);
}

bool BotSkill::TakesWorseGate() {
    return !expert() && Uniform() < worseGateChance();
}

bool BotSkill::MergesPair() {
    return expert() || Uniform() < mergeChance();
}

bool BotSkill::Buys(int price, int gold) const {
    return static_cast<double>(price) <= buyShareOfGold() * static_cast<double>(gold);
}

}  // namespace legion
