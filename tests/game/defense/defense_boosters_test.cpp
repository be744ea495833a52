// Boosters and gifts: the timed boosters' seconds across a second reward, a pause and a new
// match, snow twice, the space stones' once-per-strike rule on bosses, the stock that never goes
// below 0, and the gift offers a player already has.
#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "game/defense/gift_box_manager.h"
#include "game/defense/popup_level_up_challenge.h"
#include "game/defense/popup_setting_challenge.h"
#include "game/defense/space_stone_manager.h"
#include "tests/game/defense/defense_fixture.h"

namespace legion::test {
namespace {

// Dereferences the instance without a check, so the tests build and start their match before they
// call this.
BoosterManager& Boosters() {
    return *BoosterManager::ins.Get();
}

// The same rule as for Boosters(): a match must have been started first.
GiftBoxManager& Gifts() {
    return *GiftBoxManager::ins.Get();
}

// An object that no longer exists counts as not shown, so a false result does not prove that it is
// still there and hidden.
bool Shown(const Weak<GameObject>& o) {
    return o.Get() && o.Get()->activeSelf();
}

TEST(DefenseBoosters, ASecondCoinRewardAddsItsTimeToTheSecondsLeft) {
    DefenseMatch m({QuietLevel()});
    m.Start();
    m.GrantAds(true);

    Boosters().btn_x2Coin();
    // Ten whole seconds have been counted off the 300 of one reward; the extra half keeps the
    // check away from the moment of a tick.
    m.RunSeconds(10.5);

    EXPECT_EQ(Boosters().timeAmount_gold, 290);
    EXPECT_FLOAT_EQ(Boosters().multiBuff_gold, 2);

    Boosters().btn_x2Coin();
    m.RunSeconds(0.5);

    // 290 seconds left plus another 300 make 590, shown as 9 minutes and 50 seconds. Replacing the
    // time instead of adding it would leave about 300.
    EXPECT_EQ(Boosters().timeAmount_gold, 590);
    EXPECT_EQ(Boosters().txt_timeCoin.Get()->text, "09:50");
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(DefenseBoosters, TheCoinBoosterDoublesTheGoldOfAKill) {
    DefenseMatch m({QuietLevel()});
    m.Start();
    std::vector<int> credits;
    // Takes the place of the shell's handler and keeps the gold of each kill in order, so the two
    // kills can be compared.
    m.match().shell.creditKillGold = [&credits](int gold) { credits.push_back(gold); };
    // The boss has 10 health and the hit is 100, so one call is one kill.
    auto kill = [&m] {
        Enemy* e = m.Boss(BossId::tank, 10, 2, 20);
        e->GetHit(100);
    };

    kill();
    m.GrantAds(true);
    Boosters().btn_x2Coin();
    kill();

    ASSERT_EQ(credits.size(), 2u);
    // Compared with the first kill, not with a fixed amount, so a change of the gold tables does
    // not break the test.
    EXPECT_EQ(credits[1], 2 * credits[0]);
}

TEST(DefenseBoosters, ARefusedRewardChangesNothingAndLetsTheGameRunAgain) {
    DefenseMatch m({QuietLevel()});
    m.Start();
    m.GrantAds(false);

    Boosters().btn_x2AtkSpeed();

    EXPECT_EQ(Boosters().timeAmount_atk, 0);
    EXPECT_FLOAT_EQ(Boosters().multiBuff_atk, 1);
    // The time scale must be back at 1 after a refusal too, or the match would stand still with no
    // reward to show for it.
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(DefenseBoosters, AttackSpeedHoldsThroughAPauseAndEndsAfterNinetySecondsOfPlay) {
    DefenseMatch m({QuietLevel()});
    using T = SoldierType;
    m.save().soldiersSaveMatrix = {{0, 2, T::Range, 1}};
    m.Start();
    m.mode().amoutNeedKillToLevelUp = {100000};  // no level-up stops the game meanwhile
    Animator* a = m.match().DefenderAt(0)->_animator.Get();
    // Read before the booster starts, so that both later checks compare with the defender's own
    // speed.
    const float base = a->GetFloat("atkSpeed");
    m.GrantAds(true);

    Boosters().btn_x2AtkSpeed();
    m.RunSeconds(30.5);
    m.mode().popup_SettingChallenge.Get()->Open();
    // Longer than the 60 seconds the booster has left, so a timer that ran on during the pause
    // would have ended it by now.
    m.RunSeconds(120);

    EXPECT_NEAR(a->GetFloat("atkSpeed"), base * 1.3f, 1e-4f) << "the pause holds the booster";
    EXPECT_EQ(Boosters().timeAmount_atk, 60);

    m.mode().popup_SettingChallenge.Get()->btn_continue();
    // Play time is now 30.5 + 60.5 = 91 seconds, just past the booster's 90; the 120 paused
    // seconds do not count.
    m.RunSeconds(60.5);

    EXPECT_EQ(Boosters().timeAmount_atk, 0);
    EXPECT_EQ(Boosters().txt_timeAtk.Get()->text, "");
    EXPECT_NEAR(a->GetFloat("atkSpeed"), base, 1e-4f);
}

TEST(DefenseBoosters, ANewMatchStartsWithoutBoostersOrOffersButKeepsTheStock) {
    DefenseMatch m({QuietLevel()});
    m.save().snowBoosterAmount = 2;
    m.save().spaceStoneAmount = -3;  // a damaged record
    // Offers left over in the record have no running timer in the new match, so the start must
    // clear them.
    m.save().snow_offering = m.save().offeringMoney = true;

    m.Start();

    EXPECT_FLOAT_EQ(Boosters().multiBuff_gold, 1);
    EXPECT_EQ(Boosters().timeAmount_atk, 0);
    EXPECT_FALSE(m.save().snow_offering || m.save().offeringMoney);
    EXPECT_EQ(m.save().snowBoosterAmount, 2);
    // The start raises the negative stock to 0, and the button's visibility below follows from the
    // amount: 2 shows the snow button, 0 hides the stone's.
    EXPECT_EQ(m.save().spaceStoneAmount, 0);
    EXPECT_TRUE(Shown(Gifts().obj_btnSnow));
    EXPECT_EQ(Gifts().txt_snowAmount.Get()->text, "x2");
    EXPECT_FALSE(Shown(Gifts().obj_btnSpaceStone));
    EXPECT_FALSE(Shown(Gifts().obj_chest));
}

TEST(DefenseBoosters, SnowStartedTwiceEndsWithTheFirstTimer) {
    DefenseMatch m({QuietLevel()});
    m.Start();
    SnowBoosterManager& snow = *SnowBoosterManager::ins.Get();

    snow.ActiveSnow();
    m.RunSeconds(5);
    snow.ActiveSnow();
    m.RunSeconds(4.9);

    EXPECT_TRUE(snow.isActive);
    EXPECT_FLOAT_EQ(snow.slowDown_multi, 0.5f);

    // The first start was 9.9 seconds ago and is now 10.1 seconds ago, so its timer of 10 seconds
    // has fired. A timer restarted by the second call would have run until second 15.
    m.RunSeconds(0.2);

    EXPECT_FALSE(snow.isActive);
    EXPECT_FLOAT_EQ(snow.slowDown_multi, 1);
}

TEST(DefenseBoosters, TheStockNeverGoesBelowZero) {
    DefenseMatch m({QuietLevel()});
    m.save().snowBoosterAmount = 1;
    m.Start();
    m.GrantAds(false);

    Gifts().btn_Snow();  // uses the one in stock
    Gifts().btn_Snow();  // asks for an advertisement, refused

    EXPECT_EQ(m.save().snowBoosterAmount, 0);
    // Still the snow of the first press; the refused one neither stopped it nor took the stock to
    // -1.
    EXPECT_TRUE(SnowBoosterManager::ins.Get()->isActive);
    EXPECT_FALSE(Shown(Gifts().obj_btnSnow));

    m.GrantAds(true);
    Gifts().btn_spaceSpaceStone();  // granted: one in stock, none used

    // A granted advertisement only adds to the stock, so the count goes from 0 to 1 and a further
    // press would be needed to use the stone.
    EXPECT_EQ(m.save().spaceStoneAmount, 1);
    EXPECT_EQ(Gifts().txt_spaceStoneAmout.Get()->text, "x1");
    EXPECT_FALSE(Shown(Gifts().obj_adsSpaceStone));
}

TEST(DefenseStones, ABossTakesAFifthOfItsHealthOncePerStrikeOrdinaryEnemiesDie) {
    DefenseMatch m({QuietLevel()});
    m.Start();
    // Leaves the boss placed below as the only enemy in the lanes, so the stones have nothing else
    // to aim at.
    for (auto& lane : m.match().matrixEnemy)
        lane.clear();
    Enemy* boss = m.Boss(BossId::tank, 10000, 2, 10);
    // Idle, the boss stays where it was put while the stones fall.
    boss->ChangeState(boss->enemy_idleState);
    SpaceStoneManager& stones = *SpaceStoneManager::ins.Get();

    stones.Attack(3, true);  // three stones at the boss, one strike
    m.RunSeconds(2.5);

    // A fifth of 10000 is 2000, taken once although three stones fell.
    EXPECT_FLOAT_EQ(boss->health, 8000);

    stones.Attack(1, true);
    m.RunSeconds(2.5);

    // The second strike takes 2000 again: the fifth is of the full health, not of the 8000 left,
    // which would give 6400.
    EXPECT_FLOAT_EQ(boss->health, 6000);
    EXPECT_EQ(m.match().countDied, 0);

    // Moves the boss far to the side, away from the goblin the next stone is meant for.
    boss->transform().SetPosition({-20, 0, 10});
    Enemy* goblin = Enemy_ObjectPooling::ins()->SpawnFromPool(0);
    goblin->transform().SetPosition({3.2f, 0, 5});
    goblin->Setup(3);
    goblin->ChangeState(goblin->enemy_idleState);
    // A pooled enemy is put into the lane's list by hand, because that list is where the match
    // keeps its targets.
    m.match().matrixEnemy[3].push_back(goblin);
    stones.Attack(1, true);
    m.RunSeconds(2.5);

    EXPECT_TRUE(goblin->isDie);
}

TEST(DefenseGifts, AChestOffersOnlyWhatThePlayerLacks) {
    DefenseMatch m({QuietLevel()});
    // Snow in stock is what makes the snow gift below pointless, while nothing stands in the way
    // of the gold one.
    m.save().snowBoosterAmount = 2;
    m.Start();

    Gifts().GiftMove({0, 0, 10}, 0, TypeGift::gold);
    Gifts().GiftMove({0, 0, 10}, 1, TypeGift::snow);
    m.RunSeconds(1);

    EXPECT_TRUE(Shown(Gifts().obj_chest));
    EXPECT_TRUE(m.save().offeringMoney);
    EXPECT_FALSE(m.save().snow_offering);

    Gifts().GiftMove({0, 0, 10}, 0, TypeGift::gold);  // a money offer runs: skipped
    m.RunSeconds(20);

    // 21 seconds after the first gift was sent its 20-second offer is over, and the skipped gift
    // has not opened another.
    EXPECT_FALSE(Shown(Gifts().obj_chest));
    EXPECT_FALSE(m.save().offeringMoney);
}

TEST(DefenseGifts, TheMoneyChestPaysFourGoldUnitsAndItsOfferRunsOn) {
    DefenseMatch m({QuietLevel()});
    m.Start();
    const int gold = m.save().gold;
    Gifts().GiftMove({0, 0, 10}, 0, TypeGift::gold);
    m.RunSeconds(1);
    m.GrantAds(true);

    Gifts().btn_chest();

    // The pay is tied to the match's current price of a soldier, so the expected sum is worked out
    // from that price and not written as a number.
    EXPECT_EQ(m.save().gold, gold + 4 * m.mode().goldSpawnOneSoldier);
    EXPECT_FALSE(Shown(Gifts().obj_chest));
    EXPECT_TRUE(m.save().offeringMoney) << "until its 20 s are over";
}

}  // namespace
}  // namespace legion::test
