// The rules of a level's end, without a scene: the gold a level pays, the multiplier zones under
// the needle, the counters a win advances and the level-rise red dot.
#include "game/ui/end_level_reward.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/data/game_save.h"

namespace legion::test {
namespace {

// Sets nothing but allLevelWin after construction, so every other field keeps its default. The
// ApplyWin tests lean on that: level is still 1 after a boss win, and levelChallenge goes from 1
// to 2 after a challenge win.
GameSave Record(int allLevelWin) {
    GameSave save(20000, 480000);
    save.allLevelWin = allLevelWin;
    return save;
}

struct GoldCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only characters gtest accepts there, such as letters and digits.
    const char* name;
    int allLevelWin;
    EndLevelMode mode;
    bool bossDone;
    int gold;
};

// gtest finds this overload by argument-dependent lookup and prints the case's name when a test
// fails, instead of the raw bytes of the struct.
void PrintTo(const GoldCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelGoldTable : public ::testing::TestWithParam<GoldCase> {};

// The cases keep only its address, so it must outlive the registered parameters. bossModeLevel
// indexes it directly: level 1 reads 2.5, level 2 reads 4.9, and level 7 lies past the end.
const std::vector<float> kBossRewards{1.0f, 2.5f, 4.9f};

TEST_P(LevelGoldTable, PaysTheLevelsReward) {
    const GoldCase& c = GetParam();
    GameSave save = Record(c.allLevelWin);
    // Marks boss level 1 whatever level the case plays, so only cases with bossModeLevel 1 can
    // exercise the payment for a repeated boss.
    save.bossModeFirstComplete[1] = c.bossDone;

    EXPECT_EQ(EndLevelReward::LevelGold(save, c.mode), c.gold);
}

// Normal levels pay 200 + 300 * (allLevelWin - 1), and a merge challenge pays three times that. A
// boss reward drops its fraction before scaling: 2.5 becomes 2, paying 2000 the first time and 200
// later, while 4.9 becomes 4 and pays 4000, not 4900. The 9 wins of the boss cases would give 2600
// as a normal level, so a mix-up of the modes shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelGoldTable,
    ::testing::Values(
        GoldCase{"FirstLevel", 1, {}, false, 200}, GoldCase{"SecondLevel", 2, {}, false, 500},
        GoldCase{"ThirdLevel", 3, {}, false, 800},
        GoldCase{"MergeChallengeTriples", 1, {.isLevelBonus = true}, false, 600},
        GoldCase{"BossFirstTimeInThousands",
                 9,
                 {.isBossMode = true, .bossModeLevel = 1, .bossRewards = &kBossRewards},
                 false,
                 2000},
        GoldCase{"BossLaterInHundreds",
                 9,
                 {.isBossMode = true, .bossModeLevel = 1, .bossRewards = &kBossRewards},
                 true,
                 200},
        GoldCase{"BossRewardCutBeforeScaling",
                 9,
                 {.isBossMode = true, .bossModeLevel = 2, .bossRewards = &kBossRewards},
                 false,
                 4000},
        GoldCase{"BossLevelWithoutRewardPaysNothing",
                 9,
                 {.isBossMode = true, .bossModeLevel = 7, .bossRewards = &kBossRewards},
                 false,
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The share is health lost over health at the start: (1000 - 600) / 1000 = 0.4, and 0.4 of the
// level's 500 gold is 200.
TEST(LossGold, PaysTheShareOfEnemyHealthDestroyed) {
    const float share = EndLevelReward::DamagePercent(1000, 600);

    EXPECT_FLOAT_EQ(share, 0.4f);
    EXPECT_EQ(EndLevelReward::LossGold(500, share), 200);
}

// A start of zero or less has to be caught before the division: 0 / 0 is not a number, and (-5 -
// 3) / -5 = 1.6 would pass for a complete kill once limited to 1.
TEST(LossGold, AFormationWithoutHealthCountsAsNothingDestroyed) {
    EXPECT_EQ(EndLevelReward::DamagePercent(0, 0), 0.0f);
    EXPECT_EQ(EndLevelReward::DamagePercent(-5, 3), 0.0f);
    // Health healed above the start cannot make the share negative, nor overkill above one.
    EXPECT_EQ(EndLevelReward::DamagePercent(100, 130), 0.0f);
    // (100 + 20) / 100 = 1.2 before the limit.
    EXPECT_EQ(EndLevelReward::DamagePercent(100, -20), 1.0f);
}

struct ZoneCase {
    const char* name;
    float zonesFromCentre;  // needle x in zone widths (W / 5)
    // The multiplier comes first, then the zone's index, which runs from 4 at the left end of the
    // bar to 0 at the right.
    EndLevelReward::NeedleZone zone;
};

void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << c.name;
}

class NeedleZones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(NeedleZones, ReadTheMultiplierUnderTheNeedle) {
    const float barWidth = 700;
    // A zone is 700 / 5 = 140 wide and x is measured from the bar's centre, so -1.5 becomes -210.
    // The edge values come out exact in float, which lets the cases test the boundaries
    // themselves.
    const float x = GetParam().zonesFromCentre * barWidth / 5;

    EXPECT_EQ(EndLevelReward::ZoneAt(x, barWidth), GetParam().zone);
}

// A needle exactly on an inner edge belongs to the zone on its right: 0.5 already reads the fourth
// zone. The last zone also includes its right end, so a needle at 2.5 still has a multiplier.
INSTANTIATE_TEST_SUITE_P(Cases, NeedleZones,
                         ::testing::Values(ZoneCase{"LeftEnd", -2.5f, {2, 4}},
                                           ZoneCase{"FirstZone", -2.0f, {2, 4}},
                                           ZoneCase{"SecondZoneLeftEdge", -1.5f, {3, 3}},
                                           ZoneCase{"MiddleLeftEdge", -0.5f, {5, 2}},
                                           ZoneCase{"Middle", 0.0f, {5, 2}},
                                           ZoneCase{"FourthZoneLeftEdge", 0.5f, {3, 1}},
                                           ZoneCase{"LastZoneLeftEdge", 1.5f, {2, 0}},
                                           ZoneCase{"RightEndIsClosed", 2.5f, {2, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameterised tests above are registered as Cases/NeedleZones, so a plain TEST may use the
// same suite name without sharing their fixture.
TEST(NeedleZones, MiddleZoneQuintuplesTheFirstLevelsGold) {
    const auto zone = EndLevelReward::ZoneAt(0, 700);

    EXPECT_EQ(EndLevelReward::MultipliedGold(zone.bonus, 200), 1000);
}

TEST(ApplyWin, NormalLevelAdvancesAndClearsTheRetryBookkeeping) {
    GameSave save = Record(4);
    save.level = 4;
    save.TrackRetryCurrentLevel = 3;
    save.amountLoseCurrentLevel = 2;

    // The returned mission number depends on the mode: 2 for a normal level, 4 for a challenge and
    // 0 for a boss.
    const int mission = EndLevelReward::ApplyWin(save, {});

    EXPECT_EQ(mission, 2);
    EXPECT_EQ(save.level, 5);
    EXPECT_EQ(save.allLevelWin, 5);
    EXPECT_EQ(save.TrackRetryCurrentLevel, 0);
    EXPECT_EQ(save.amountLoseCurrentLevel, 0);
}

// A plain increment at the top of int would overflow, which is undefined behaviour, so the
// counters must saturate. LevelGold has the same limit: 300 gold for each of kTop wins does not
// fit in an int and is held at kTop.
TEST(ApplyWin, CountersAtTheTopOfTheirRangeStayThere) {
    constexpr int kTop = std::numeric_limits<int>::max();
    GameSave save(0, 0);
    save.level = kTop;
    save.allLevelWin = kTop;
    save.levelChallenge = kTop;
    save.allLevelChallengeWin = kTop;

    EndLevelReward::ApplyWin(save, EndLevelMode{});
    EndLevelMode challenge;
    challenge.isLevelBonus = true;
    EndLevelReward::ApplyWin(save, challenge);

    EXPECT_EQ(save.level, kTop);
    EXPECT_EQ(save.allLevelWin, kTop);
    EXPECT_EQ(save.levelChallenge, kTop);
    EXPECT_EQ(save.allLevelChallengeWin, kTop);
    EXPECT_EQ(EndLevelReward::LevelGold(save, EndLevelMode{}), kTop);
}

// The win clears the flag instead of setting it, and the level just won decides: 5 is a multiple
// of five, 6 is not. Both saves hold equal level and allLevelWin, so the test does not tell which
// of the two is read.
TEST(ApplyWin, EveryFifthLevelMakesTheNextBossAnnounceable) {
    GameSave fifth = Record(5), sixth = Record(6);
    fifth.level = 5;
    sixth.level = 6;
    fifth.isCheckUnlockNewLevelBossMode = sixth.isCheckUnlockNewLevelBossMode = true;

    EndLevelReward::ApplyWin(fifth, {});
    EndLevelReward::ApplyWin(sixth, {});

    EXPECT_FALSE(fifth.isCheckUnlockNewLevelBossMode);
    EXPECT_TRUE(sixth.isCheckUnlockNewLevelBossMode);
}

// A challenge win moves only the challenge counters and drops its no-ads flag. A boss win records
// the first completion under the boss level itself, index 2 here, with no offset.
TEST(ApplyWin, OtherModesLeaveTheNormalLevelAlone) {
    GameSave challenge = Record(3), boss = Record(3);
    challenge.isNoAds_LevelChallenge = true;

    EXPECT_EQ(EndLevelReward::ApplyWin(challenge, {.isLevelBonus = true}), 4);
    EXPECT_EQ(EndLevelReward::ApplyWin(boss, {.isBossMode = true, .bossModeLevel = 2}), 0);

    EXPECT_EQ(challenge.levelChallenge, 2);
    EXPECT_EQ(challenge.allLevelChallengeWin, 2);
    EXPECT_FALSE(challenge.isNoAds_LevelChallenge);
    EXPECT_EQ(challenge.allLevelWin, 3);
    EXPECT_TRUE(boss.bossModeFirstComplete[2]);
    EXPECT_EQ(boss.level, 1);
    EXPECT_EQ(boss.allLevelWin, 3);
}

struct DotCase {
    const char* name;
    int allLevelWin;
    // Zero-based milestone indices, not levels: 0 stands for the milestone at level 4.
    std::vector<int> collected;
    bool dot;
};

void PrintTo(const DotCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelRiseDot : public ::testing::TestWithParam<DotCase> {};

TEST_P(LevelRiseDot, ShowsForAReachedUnclaimedMilestone) {
    GameSave save = Record(GetParam().allLevelWin);
    for (int i : GetParam().collected)
        save.levelRewardCollected[static_cast<std::size_t>(i)] = true;

    EXPECT_EQ(EndLevelReward::HasUnclaimedLevelRise(save), GetParam().dot);
}

// The cases put milestones at 4, 8 and 12 wins. With 7 wins and index 0 claimed, the next one at 8
// is still ahead, so there is no dot; with 8 wins it is reached and the dot shows.
INSTANTIATE_TEST_SUITE_P(Cases, LevelRiseDot,
                         ::testing::Values(DotCase{"NothingReachedYet", 3, {}, false},
                                           DotCase{"FirstMilestoneReached", 4, {}, true},
                                           DotCase{"FirstClaimed", 7, {0}, false},
                                           DotCase{"TwoClaimedThirdAhead", 8, {0, 1}, false},
                                           DotCase{"SecondReachedUnclaimed", 8, {0}, true},
                                           DotCase{"ThirdReached", 12, {0, 1}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace legion::test
