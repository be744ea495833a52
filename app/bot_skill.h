// BotSkill: the bot's player model. One number S from 0 to 1 says how well the bot plays; at 1
// it is the expert that reads the road through the level checker's planner and steers, merges
// and buys perfectly, and below 1 it plays the way a casual player does, with its slips drawn
// from its own seeded random stream (the same seed and skill give the same run):
//
//     BotSkill skill(0.6, seed);
//     policy.lookAhead = skill.lookAhead();            // reads the road this far ahead
//     if (skill.TakesWorseGate()) target = other;       // a wrong pick at a pair of gates
//
// Every knob is derived from S (see the README's "The bot's player model" for the table):
// - look-ahead: 6 / (1 − S) world units past the crowd's front (6 at S = 0, the whole road at 1);
// - reaction delay: 0.6 × (1 − S) seconds of game time between a choice and the finger acting;
// - aim error: each new steering choice is off by a uniform draw within ±0.8 × (1 − S) units;
// - worse gate: at a pair of gates, the worse side with chance 0.3 × (1 − S);
// - merges: each pair of equal soldiers it sees merged with chance 0.5 + 0.5 × S; a pair it
//   lets go stays unmerged on that arena;
// - buying: a soldier only when its price is at most (0.3 + 0.7 × S) of the gold (free credits
//   are always taken).
#pragma once

#include <cstdint>
#include <random>

namespace legion {

class BotSkill {
  public:
    // `skill` is held to 0..1.
    explicit BotSkill(double skill = 1, std::uint64_t seed = 1);

    double skill() const { return skill_; }
    bool expert() const { return skill_ >= 1; }

    float lookAhead() const;         // world units past the crowd's front; infinite at S = 1
    double reactionSeconds() const;  // seconds of game time
    float maxAimError() const;       // world units
    double worseGateChance() const;  // 0..1
    double mergeChance() const;      // 0..1
    double buyShareOfGold() const;   // a price at most this share of the gold is paid

    // Draws from the model's stream. At S = 1 they never slip (and draw nothing).
    float AimError();  // world units, within ±maxAimError()
    bool TakesWorseGate();
    bool MergesPair();
    // Whether it pays `price` out of `gold` (no draw: a casual player keeps a reserve).
    bool Buys(int price, int gold) const;

  private:
    double Uniform();  // [0, 1)

    double skill_;
    std::mt19937_64 rng_;
};

}  // namespace legion
