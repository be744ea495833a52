// The lucky wheel: its amounts from the soldier prices, the free spin and its countdown, the ad
// spin, and what each kind of sector pays.
#include "engine/platform/clock.h"
#include "game/ui/popup_lucky_spin.h"
#include "tests/game/ui/meta_fixture.h"

namespace legion::test {
namespace {

class LuckySpinTest : public MetaSceneTest {
  protected:
    // The base SetUp must come first, because it prepares the scene that the next two calls work
    // on.
    void SetUp() override {
        MetaSceneTest::SetUp();
        SettleOpening();
        GameManager::ins()->isCheat = true;  // a rewarded ad is granted at once
    }
    PopupLuckySpin* Open() {
        controller->ShowPopupLuckySpin();
        game.RunSeconds(0.9);
        return controller->current_popupLuckySpin.Get();
    }
    // Spins until the wheel has stopped and paid.
    void Turn(PopupLuckySpin& popup) {
        // A failed ASSERT leaves only this helper and not the calling test. It also needs a
        // function returning void.
        ASSERT_TRUE(game.RunUntil([&] { return !popup.isSpinning(); }, 10));
        game.RunSeconds(2.5);
    }
};

TEST_F(LuckySpinTest, WithNoSoldiersBoughtTheBestRewardIs400) {
    PopupLuckySpin* popup = Open();

    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->bestReward, 400);
    ASSERT_EQ(popup->brickPieces.size(), 2u);
    EXPECT_EQ(popup->brickPieces[0]->Amount(), 5);
    EXPECT_EQ(popup->brickPieces[1]->Amount(), 10);
    EXPECT_EQ(popup->cardPieces[1]->Amount(), 5);
    // The cast drops the fraction, so a gold sector pays its percentage of bestReward rounded
    // down.
    EXPECT_EQ(popup->goldPieces[2]->Amount(), static_cast<int>(popup->rewardPercents[2] * 400));
}

TEST_F(LuckySpinTest, AFreeSpinStartsTheTenMinuteCountdownAndReportsTheMission) {
    PopupLuckySpin* popup = Open();
    ASSERT_TRUE(popup->isSpinEnable);

    popup->ButtonSpin();
    game.RunSeconds(0.3);

    EXPECT_TRUE(popup->isSpinning());
    EXPECT_TRUE(controller->isBlockInput);
    // About 599.7 of the 600 seconds are left by now, and the text drops the fraction.
    EXPECT_EQ(popup->spinCooldownTMP->text, "09:59");
    Turn(*popup);
    EXPECT_FALSE(controller->isBlockInput);
    EXPECT_FALSE(Active(popup->spinButtonEnableObj));
    EXPECT_TRUE(Active(popup->spinButtonDisableObj));
    EXPECT_TRUE(Active(form->obj_Cooldown));

    // Moves the free spin's moment into the past instead of waiting ten minutes; the short run
    // lets the popup notice.
    DataManager::ins()->spinResetTimestamp = Clock::Now() - 1;
    game.RunSeconds(0.3);
    EXPECT_TRUE(Active(popup->spinButtonEnableObj));  // the free spin is back
}

TEST_F(LuckySpinTest, AnAdSpinNeedsNoFreeSpinAndLeavesItsMomentAlone) {
    DataManager::ins()->spinResetTimestamp = Clock::Now() + 300;
    // Copied before any spin, so the final comparison is exact: an ad spin must not restart the
    // countdown.
    const DateTime reset = DataManager::ins()->spinResetTimestamp;
    PopupLuckySpin* popup = Open();

    popup->ButtonSpin();  // not due: nothing
    EXPECT_FALSE(popup->isSpinning());
    popup->ButtonSpinAds();
    EXPECT_TRUE(popup->isSpinning());
    Turn(*popup);

    EXPECT_EQ(DataManager::ins()->spinResetTimestamp, reset);
}

// Spins until each kind of sector has come up once, with 40 tries at most; a kind still unseen by
// then fails the test.
TEST_F(LuckySpinTest, EachSectorPaysItsKindAndACardAddsFreeSoldiersOnly) {
    PopupLuckySpin* popup = Open();
    bool sawCard = false, sawGold = false, sawBrick = false;
    for (int spin = 0; spin < 40 && !(sawCard && sawGold && sawBrick); ++spin) {
        // A copy of the whole record, taken anew for each spin, so the differences below belong to
        // this spin alone.
        const GameSave before = *save;
        popup->ButtonSpinAds();
        Turn(*popup);
        // A card may give either kind of soldier, so both counters are summed.
        const int freeSoldiers = save->countFreeMelee + save->countFreeRanger -
                                 before.countFreeMelee - before.countFreeRanger;
        if (freeSoldiers > 0) {
            sawCard = true;
            EXPECT_TRUE(freeSoldiers == 2 || freeSoldiers == 5) << freeSoldiers;
            EXPECT_EQ(save->gold, before.gold);
            EXPECT_EQ(save->bricks, before.bricks);
        } else if (save->bricks > before.bricks) {
            sawBrick = true;
            EXPECT_TRUE(save->bricks - before.bricks == 5 || save->bricks - before.bricks == 10);
            EXPECT_EQ(save->gold, before.gold);
        } else {
            // Neither soldiers nor bricks grew in this branch, so only gold can be the prize.
            sawGold = save->gold > before.gold;
            EXPECT_TRUE(sawGold) << "spin " << spin << " paid nothing";
        }
    }

    EXPECT_TRUE(sawCard && sawGold && sawBrick);
}

}  // namespace
}  // namespace legion::test
