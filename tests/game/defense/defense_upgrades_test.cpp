// Stage progress and the upgrade cards: the offers by pick count, the wall card, level-up-faster,
// the best soldier, the stage rewards paid into the record, and the wall of a new player.
#include <algorithm>

#include "engine/ui/graphic.h"
#include "game/defense/popup_level_up_challenge.h"
#include "tests/game/defense/defense_fixture.h"

namespace legion::test {
namespace {

using Card = Popup_levelUpChallenge;

Popup_levelUpChallenge& Cards(DefenseMatch& m) {
    return *m.mode().popup_levelUpChallenge.Get();
}

bool IsAd(int c) {
    return Popup_levelUpChallenge::IsAdCard(c);
}

int AdCards(const std::array<int, 3>& shown) {
    return static_cast<int>(std::count_if(shown.begin(), shown.end(), IsAd));
}

// Puts `card` on show, as if the shuffle had drawn it.
void Offer(DefenseMatch& m, int card) {
    // Sets only the popup's state and never goes through LevelUp, so the pick count and the time
    // scale stay as they were. The two fillers step aside when they would repeat the card: card 0
    // gives {0, 1, 2}, card 2 gives {0, 2, 3}, card 5 gives {0, 2, 5}. The result is sorted, as a
    // real offer is.
    Cards(m).isOpen = true;
    Cards(m).choosedIndex = {card == 0 ? 1 : 0, card == 2 ? 3 : 2, card};
    std::sort(Cards(m).choosedIndex.begin(), Cards(m).choosedIndex.end());
}

TEST(DefenseUpgrades, EvenPickCountsOfferAnAdvertisementCardOddOnesThreeFreeCards) {
    DefenseMatch m({QuietLevel()});
    m.Start();
    m.mode().expLevel = 1;  // one level-up already waiting: two offers in a row

    m.mode().LevelUp();
    m.RunSeconds(1);

    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(AdCards(Cards(m).choosedIndex), 1);
    EXPECT_TRUE(std::is_sorted(Cards(m).choosedIndex.begin(), Cards(m).choosedIndex.end()));

    // One of the three cards is an advertisement, so the search has a free card to find. A free
    // pick needs no GrantAds.
    int free = *std::find_if_not(Cards(m).choosedIndex.begin(), Cards(m).choosedIndex.end(), IsAd);
    Cards(m).Pick(free);
    m.RunSeconds(1.1);

    EXPECT_TRUE(Cards(m).isOpen);
    // The pick raised the count from 0 to 1, so the waiting level-up opens an odd offer, which has
    // no advertisement card.
    EXPECT_EQ(m.mode().countUpdateStateGame, 1);
    EXPECT_EQ(AdCards(Cards(m).choosedIndex), 0);

    Cards(m).Pick(Cards(m).choosedIndex[0]);
    m.RunSeconds(1.1);

    EXPECT_FALSE(Cards(m).isOpen);
    // Time runs again only after the second pick, when no level-up is left waiting.
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(m.mode().choosedSkills.size(), 2u);
}

TEST(DefenseUpgrades, ALowWallPushesTheWallCardInAboutOneOfferInThree) {
    // With the pick count odd, three of the six free cards show: the wall card half the time.
    // At 30 % health it also replaces the second card one time in three: 1/2 + 1/2 × 1/3.
    for (float health : {2000.0f, 600.0f}) {
        DefenseMatch m({QuietLevel()});
        m.Start();
        m.wall().maxHealth = 2000;
        m.wall().health = health;
        // An odd count keeps advertisement cards out of the draw. ShuffleArrayInt is called
        // directly and nothing is picked, so the count stays 1 for all the offers.
        m.mode().countUpdateStateGame = 1;
        int shown = 0;
        const int offers = 3000;

        for (int i = 0; i < offers; ++i) {
            Cards(m).ShuffleArrayInt();
            const auto& c = Cards(m).choosedIndex;
            shown += std::count(c.begin(), c.end(), Card::kWall) > 0 ? 1 : 0;
        }

        // The 800 only tells the two cases apart (600 and 2000); it is not the game's own limit
        // for a low wall.
        const double expected = health < 800 ? 2.0 / 3.0 : 0.5;
        // With 3000 offers the share has a standard error of about 0.009, so 0.03 leaves a little
        // over three of them on each side.
        EXPECT_NEAR(static_cast<double>(shown) / offers, expected, 0.03) << "health " << health;
    }
}

// A fifth of 2000 is 400: 1000 becomes 1400, while 1900 would become 2300 and is held at the
// maximum of 2000. A wall that is already full gains a tenth on both values instead, 2000 to 2200,
// so the card is not wasted.
TEST(DefenseUpgrades, TheWallCardHealsAFifthOfTheMaximumOrGrowsAFullWallByATenth) {
    struct Case {
        float health, maxHealth, wantHealth, wantMax;
        const char* text;
    } cases[] = {{2000, 2000, 2200, 2200, "2200/2200"},
                 {1000, 2000, 1400, 2000, "1400/2000"},
                 {1900, 2000, 2000, 2000, "2000/2000"}};
    for (const Case& c : cases) {
        DefenseMatch m({QuietLevel()});
        m.Start();
        m.wall().maxHealth = c.maxHealth;
        m.wall().health = c.health;

        Offer(m, Card::kWall);
        Cards(m).Pick(Card::kWall);

        EXPECT_FLOAT_EQ(m.wall().health, c.wantHealth);
        EXPECT_FLOAT_EQ(m.wall().maxHealth, c.wantMax);
        EXPECT_EQ(m.wall().txt_wallHealth.Get()->text, c.text);
    }
}

TEST(DefenseUpgrades, LevelUpFasterRoundsEveryNeedAndTheKillsToTheNearestEvenTie) {
    DefenseMatch m({QuietLevel()});
    m.Start();
    m.mode().amoutNeedKillToLevelUp = {10, 20, 30};
    m.mode().coutKilled = 5;
    m.GrantAds(false);

    Offer(m, Card::kFaster);
    Cards(m).Pick(Card::kFaster);

    // A refused advertisement must leave the needs, the kills and the list of chosen skills
    // untouched.
    EXPECT_EQ(m.mode().amoutNeedKillToLevelUp, (std::vector<int>{10, 20, 30})) << "no reward";
    EXPECT_TRUE(m.mode().choosedSkills.empty());

    m.GrantAds(true);
    // Picks from the same offer without a new call to Offer: the refusal has to leave the card
    // open to a second try.
    Cards(m).Pick(Card::kFaster);

    // Each need is multiplied by 0.85: 8.5, 17 and 25.5. Both ties go to the even neighbour, so
    // 8.5 falls to 8 while 25.5 rises to 26; rounding halves up would give 9 for the first.
    EXPECT_EQ(m.mode().amoutNeedKillToLevelUp, (std::vector<int>{8, 17, 26}));
    EXPECT_EQ(m.mode().coutKilled, 4);  // 4.25
    EXPECT_EQ(m.mode().choosedSkills, (std::vector<int>{Card::kFaster}));
}

TEST(DefenseUpgrades, KillsLevelWithARoundedNeedStillLevelUp) {
    // 9 of 10 kills, then level-up-faster: 7.65 → 8 kills of 8.5 → 8 needed. The next kill is
    // past the need, and still a level-up.
    DefenseMatch m({QuietLevel()});
    m.Start();
    m.mode().amoutNeedKillToLevelUp = {10};
    m.mode().coutKilled = 9;
    m.GrantAds(true);
    Offer(m, Card::kFaster);
    Cards(m).Pick(Card::kFaster);
    // Gives the popup time to close, so that isOpen at the end can only come from the new
    // level-up.
    m.RunSeconds(1.1);
    ASSERT_EQ(m.mode().coutKilled, 8);

    // Takes the kills from 8 to 9 against a need of 8. A check for kills exactly equal to the need
    // would miss this level-up.
    m.mode().OnKill();

    EXPECT_EQ(m.mode().expLevel, 1);
    EXPECT_TRUE(Cards(m).isOpen);
}

TEST(DefenseUpgrades, TheBestSoldierCardGrowsTheHighestDefenderBelowTheTopAndLeavesThePool) {
    DefenseMatch m({QuietLevel()});
    using T = SoldierType;
    // The last value is the soldier's level, and an id is the level less one. The record must be
    // filled before Start, because the first frame sets up the army from it.
    m.save().soldiersSaveMatrix = {{0, 2, T::Range, 2}, {1, 2, T::Melee, 4}, {2, 2, T::Range, 1}};
    m.Start();
    m.GrantAds(true);

    Offer(m, Card::kBestSoldier);
    Cards(m).Pick(Card::kBestSoldier);
    m.RunFrames(1);

    std::vector<int> ids;
    for (int i = 0; i < 3; ++i)
        ids.push_back(m.match().DefenderAt(i)->id);
    // The levels 2, 4 and 1 become 2, 5 and 1, which placed from the highest down are the ids 4, 1
    // and 0.
    EXPECT_EQ(ids, (std::vector<int>{4, 1, 0})) << "level 4 melee → level 5, placed first";
    EXPECT_EQ(m.match().DefenderAt(0)->soldierType, SoldierType::Melee);
    // The card is drawn from the advertisement pool, so that is the pool it has to leave.
    const auto& ads = Cards(m).randomArrayInt_ads;
    EXPECT_EQ(std::count(ads.begin(), ads.end(), Card::kBestSoldier), 0);
}

TEST(DefenseUpgrades, TheDoubleShotCardLeavesOnceEveryOccupiedSpotHasOne) {
    DefenseMatch m({QuietLevel()});
    using T = SoldierType;
    m.save().soldiersSaveMatrix = {{0, 2, T::Range, 3}, {1, 2, T::Range, 1}};
    m.Start();
    // Reads the free-card pool anew on each call, so it can be asked before and after a pick.
    auto inPool = [&] {
        const auto& pool = Cards(m).randomArrayInt;
        return std::count(pool.begin(), pool.end(), Card::kDoubleShot) > 0;
    };

    Offer(m, Card::kDoubleShot);
    Cards(m).Pick(Card::kDoubleShot);
    m.RunSeconds(1.1);

    // The levels 3 and 1 stand as id 2 on spot 0 and id 0 on spot 1, so the first card goes to
    // spot 1.
    EXPECT_TRUE(m.match().DefenderAt(1)->canDoubleShot) << "the lowest id first";
    EXPECT_TRUE(inPool());

    Offer(m, Card::kDoubleShot);
    Cards(m).Pick(Card::kDoubleShot);

    EXPECT_TRUE(m.match().DefenderAt(0)->canDoubleShot);
    // Only two spots are occupied, so the second pick leaves no defender without a double shot and
    // the card has no further use.
    EXPECT_FALSE(inPool());
}

TEST(DefenseStages, AClearedStagePaysItsGoldAndBricksIntoTheRecordTwoSecondsLater) {
    DefenseMatch m({QuietLevel()});
    m.save().countBuyMeleeGold = 2;  // a gold unit of 710
    m.Start();
    // Taken after Start, so that only the stage's payment shows in the difference.
    const int gold = m.save().gold, bricks = m.save().bricks;
    const RewardPassStage& r = m.mode().data->RewardFor(3);

    m.mode().PassStage(3);
    // The checks at 1.9 and 2.1 seconds stand on either side of the two-second delay.
    m.RunSeconds(1.9);

    EXPECT_EQ(m.save().gold, gold);

    m.RunSeconds(0.2);

    // The product is cut to a whole number, not rounded: a factor of 1.25 would give 887.5 and pay
    // 887.
    const int g = static_cast<int>(710 * static_cast<double>(r.earnGoldSpawn));
    EXPECT_EQ(m.save().gold, gold + g);
    EXPECT_EQ(m.save().bricks, bricks + r.earnCubeAmount);
    EXPECT_EQ(m.mode().txt_brickPass.Get()->text, "+" + std::to_string(r.earnCubeAmount));
    EXPECT_TRUE(m.mode().txt_goldPass.Get()->gameObject().activeSelf());
}

// The level index is the saved level less one, held between 1 and 30: level 1 gives 1, level 6
// gives 5, level 40 gives 30. The wall is checked against the number of levels won; a record with
// none still gets 500, so a new player does not start with a fallen wall.
TEST(DefenseStages, EveryRecordGetsAStandingWallAndTheSavedLevelPicksTheLevelIndex) {
    struct Case {
        int level, allLevelWin, index;
        float wall;
    } cases[] = {{1, 0, 1, 500}, {2, 1, 1, 500},  {3, 3, 2, 500},
                 {5, 4, 4, 500}, {6, 5, 5, 1000}, {40, 40, 30, 18500}};
    for (const Case& c : cases) {
        DefenseMatch m({QuietLevel()}, c.level, c.allLevelWin);
        m.Start();

        EXPECT_EQ(m.mode().levelModeDailyMission, c.index) << "level " << c.level;
        EXPECT_FLOAT_EQ(m.wall().maxHealth, c.wall) << "won " << c.allLevelWin;
        EXPECT_FLOAT_EQ(m.wall().health, c.wall);
    }
}

}  // namespace
}  // namespace legion::test
