// The bot's player model: the expert never slips, a casual player slips about as often as its
// knobs say, and the same seed gives the same slips.
#include "app/bot_skill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace legion::test {
namespace {

TEST(BotSkill, TheExpertReadsTheWholeRoadAndNeverSlips) {
    BotSkill expert(1, 7);

    EXPECT_TRUE(std::isinf(expert.lookAhead()));
    EXPECT_EQ(expert.reactionSeconds(), 0);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(expert.AimError(), 0);
        EXPECT_FALSE(expert.TakesWorseGate());
        EXPECT_TRUE(expert.MergesPair());
    }
    EXPECT_TRUE(expert.Buys(500, 500));
    EXPECT_FALSE(expert.Buys(501, 500));
}

TEST(BotSkill, ACasualPlayerSlipsAsOftenAsItsKnobsSay) {
    struct Case {
        double skill;
        float lookAhead;
        double reaction;
    };
    for (const Case c : {Case{0, 6, 0.6}, Case{0.5, 12, 0.3}}) {
        BotSkill casual(c.skill, 11);
        int worse = 0, merges = 0;
        float widest = 0;
        constexpr int kDraws = 20000;

        for (int i = 0; i < kDraws; ++i) {
            worse += casual.TakesWorseGate();
            merges += casual.MergesPair();
            widest = std::max(widest, std::fabs(casual.AimError()));
        }

        EXPECT_FLOAT_EQ(casual.lookAhead(), c.lookAhead) << c.skill;
        EXPECT_DOUBLE_EQ(casual.reactionSeconds(), c.reaction) << c.skill;
        EXPECT_NEAR(static_cast<double>(worse) / kDraws, casual.worseGateChance(), 0.01);
        EXPECT_NEAR(static_cast<double>(merges) / kDraws, casual.mergeChance(), 0.01);
        EXPECT_LE(widest, casual.maxAimError());
        EXPECT_GT(widest, 0.95f * casual.maxAimError());
        // A reserve kept: a price it could pay is not paid when it is most of the gold.
        EXPECT_FALSE(casual.Buys(900, 1000)) << c.skill;
    }
}

TEST(BotSkill, TheSameSeedGivesTheSameSlipsAndAnotherSeedOtherOnes) {
    auto draws = [](std::uint64_t seed) {
        BotSkill casual(0.3, seed);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i)
            out.push_back(casual.AimError());
        return out;
    };

    EXPECT_EQ(draws(5), draws(5));
    EXPECT_NE(draws(5), draws(6));
}

TEST(BotSkill, ASkillOutsideZeroToOneIsHeldToIt) {
    EXPECT_EQ(BotSkill(-2).skill(), 0);
    EXPECT_EQ(BotSkill(3).skill(), 1);
    EXPECT_EQ(BotSkill(std::nan("")).skill(), 1);
}

}  // namespace
}  // namespace legion::test
