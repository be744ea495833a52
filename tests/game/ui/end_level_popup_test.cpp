// The end-of-level popup and the lose popup in the running main scene: what a win pays and
// advances, the multiplier claim, the lucky box after three keys, the bookkeeping of a loss.
#include "engine/core/time.h"
#include "game/arena/arena.h"
#include "game/ui/popup_end_level.h"
#include "game/ui/popup_lose.h"
#include "game/ui/victory_celebration.h"
#include "tests/game/ui/meta_fixture.h"

namespace legion::test {
namespace {

// Opens the popups through the scene controller and compares the save record with the copy read
// back from storage. Scene reloads are told by counting "scene" events before and after a press.
class EndLevelPopupTest : public MetaSceneTest {
  protected:
    PopupEndLevel* Open(bool isVictory) {
        controller->ShowPopupEndLevel(isVictory);
        // One frame is enough for the payout, the level and the counters to be settled; the timed
        // parts, such as the later button, need more.
        game.RunFrames(1);
        return controller->current_popupEndLevel.Get();
    }
    // The needle held over the bar's middle zone (×5) until the multiplier reads it.
    void HoldNeedleInTheMiddle(PopupEndLevel& popup) {
        // The tween would carry the needle on if it kept running, so it is paused before the
        // needle is placed. Only x is changed to the centre; the height stays.
        popup.indicatorTween.Pause();
        Transform& needle = popup.indicatorTransform->transform();
        needle.SetLocalPosition({0, needle.localPosition().y, 0});
        game.RunSeconds(0.1);
    }
};

TEST_F(EndLevelPopupTest, FirstWinShows200AdvancesTheLevelAndSavesAtOnce) {
    // Both counters start above zero, so the zeros expected below prove that the win cleared them.
    save->TrackRetryCurrentLevel = 2;
    save->amountLoseCurrentLevel = 1;

    PopupEndLevel* popup = Open(true);

    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->goldEarned, 200);
    EXPECT_EQ(popup->goldEarnedTMP->text, "200");
    EXPECT_EQ(save->level, 2);
    EXPECT_EQ(save->allLevelWin, 2);
    EXPECT_EQ(save->TrackRetryCurrentLevel, 0);
    EXPECT_EQ(save->amountLoseCurrentLevel, 0);
    // No button has been pressed yet: the advance is stored by opening the popup, not by claiming.
    Json stored = game.StoredRecord();
    EXPECT_EQ(stored["allLevelWin"], 2);
    EXPECT_EQ(stored["level"], 2);
}

TEST_F(EndLevelPopupTest, AWinPopsThreeStarsAndRainsConfettiALossShowsNeither) {
    PopupEndLevel* popup = Open(true);
    ASSERT_TRUE(popup);
    VictoryCelebration* cheer = popup->celebration.Get();
    ASSERT_TRUE(cheer);

    game.RunSeconds(1.5);

    for (const Weak<GameObject>& star : cheer->stars) {
        ASSERT_TRUE(Active(star));
        EXPECT_NEAR(star->transform().localScale().x, 1, 0.01f) << "popped in by now";
    }
    int falling = 0;
    for (const Weak<RectTransform>& piece : cheer->confetti)
        falling += Active(&piece->gameObject()) ? 1 : 0;
    // Pieces fall at different moments, so more than half in the air is asked for, not the whole
    // set.
    EXPECT_GT(falling, VictoryCelebration::kConfettiCount / 2);
    // Runs past the full length of the rain with some slack for the last pieces.
    game.RunSeconds(VictoryCelebration::kRainSeconds + 1.5);
    EXPECT_FALSE(cheer->isRaining());

    popup->Close();
    game.RunSeconds(1);
    popup = Open(false);
    ASSERT_TRUE(popup);
    // The stars are the ones the win showed, so this also checks that a loss hides them again.
    for (const Weak<GameObject>& star : cheer->stars)
        EXPECT_FALSE(Active(star));
}

TEST_F(EndLevelPopupTest, NoThanksShowsAfterThreeSecondsAndPaysThePlainGold) {
    const int gold = save->gold;
    PopupEndLevel* popup = Open(true);

    // The two checks stand at about 2.8 s and 3.2 s, either side of the three-second mark.
    game.RunSeconds(2.8);
    EXPECT_FALSE(Active(popup->noThanksButtonObj));
    game.RunSeconds(0.4);
    ASSERT_TRUE(Active(popup->noThanksButtonObj));
    popup->NoThanksButton();

    EXPECT_EQ(save->gold, gold + 200);
    EXPECT_EQ(game.StoredRecord()["gold"], gold + 200);
    // Taken after the press and compared with a later count, since the scene has been loaded
    // before. The gold is already paid and stored by then, ahead of the reload.
    const int loads = Count("scene", "Main");
    EXPECT_TRUE(game.RunUntil([&] { return Count("scene", "Main") > loads; }, 6));
}

// The win's 200 gold times 5 makes the 1000 on the button, and the same amount goes into the save.
TEST_F(EndLevelPopupTest, ClaimingWithTheNeedleInTheMiddlePaysFiveTimes) {
    GameManager::ins()->isCheat = true;  // the rewarded ad is granted at once
    const int gold = save->gold;
    PopupEndLevel* popup = Open(true);
    HoldNeedleInTheMiddle(*popup);
    EXPECT_EQ(popup->bonus, 5);
    EXPECT_EQ(popup->goldInClaimButton->text, "1000");

    popup->ClaimButton();

    EXPECT_EQ(save->gold, gold + 1000);
}

TEST_F(EndLevelPopupTest, NeedleSweepsTheWholeBarWhileGameTimeIsStopped) {
    PopupEndLevel* popup = Open(true);
    Time::SetTimeScale(0);
    // Each bound starts beyond the opposite end, so the first sample replaces both.
    float lowest = 1e9f, highest = -1e9f;
    const float half = popup->bonusBarRectTransform->size().x / 2;

    // The frames must cover a full sweep. Positions run from minus half the bar's width to plus
    // half, with 5% of that half allowed because a frame may miss the exact turning point.
    for (int i = 0; i < 150; ++i) {
        game.RunFrames(1);
        const float x = popup->indicatorTransform->transform().localPosition().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }

    Time::SetTimeScale(1);
    EXPECT_NEAR(lowest, -half, half * 0.05f);
    EXPECT_NEAR(highest, half, half * 0.05f);
}

// The load count is taken before the press and must be the same four seconds later, which shows
// that the lucky box took the reload's place. The popup has to be closed and input free again by
// then.
TEST_F(EndLevelPopupTest, ThreeKeysOpenTheLuckyBoxInsteadOfReloading) {
    save->keyCollected = 3;
    PopupEndLevel* popup = Open(true);
    game.RunSeconds(3.2);
    const int loads = Count("scene", "Main");

    popup->NoThanksButton();
    game.RunSeconds(4);

    EXPECT_TRUE(game.Saw("popup", "PopupLuckyBox"));
    EXPECT_EQ(Count("scene", "Main"), loads);
    EXPECT_FALSE(popup->isShowing);
    EXPECT_FALSE(controller->isBlockInput);
}

TEST_F(EndLevelPopupTest, ALostBattlePaysTheShareAndKeepsTheLevelForARetry) {
    Arena* arena = Arena::TryGet();
    ASSERT_TRUE(arena);
    // With the base at twice the current health, the destroyed share is 1 - 1/2 = 0.5, and half of
    // the win's 200 gold is the 100 expected below.
    arena->totalEnemyHPBase = 2 * arena->GetCurrentTotalEnemyHP();  // half the health destroyed
    // Without living enemies the base would be 0 and the share would mean nothing.
    ASSERT_GT(arena->totalEnemyHPBase, 0);
    const int retries = save->TrackRetryCurrentLevel;
    const int gold = save->gold;

    PopupEndLevel* popup = Open(false);

    EXPECT_EQ(popup->goldEarned, 100);
    EXPECT_FALSE(Active(popup->victory_btn));
    EXPECT_TRUE(Active(popup->lose_btn));
    // The loss is counted as the popup opens, and the check after the reload expects 1 again, so
    // leaving the popup must not count it twice.
    EXPECT_EQ(save->amountLoseCurrentLevel, 1);
    EXPECT_EQ(save->level, 1);
    EXPECT_EQ(save->allLevelWin, 1);

    game.RunSeconds(3.2);
    const int loads = Count("scene", "Main");
    popup->NoThanksButton();
    ASSERT_TRUE(game.RunUntil([&] { return Count("scene", "Main") > loads; }, 6));
    // Lets the reloaded scene start, since the retry counter is checked only after that.
    game.RunFrames(2);

    EXPECT_EQ(save->gold, gold + 100);
    EXPECT_EQ(save->level, 1);
    EXPECT_EQ(save->amountLoseCurrentLevel, 1);
    EXPECT_EQ(save->TrackRetryCurrentLevel, retries + 1);  // the level is being tried again
    EXPECT_EQ(game.StoredRecord()["amountLoseCurrentLevel"], 1);
    // The share's coins fly although the earnings panel of a win is hidden.
    for (const std::string& e : game.errors)
        EXPECT_EQ(e.find("Coroutine couldn't be started"), std::string::npos) << e;
}

TEST_F(EndLevelPopupTest, LoseOnTheRoadCountsTheLossAndTryAgainReloads) {
    controller->ShowPopupLose();
    PopupLose* lose = controller->current_popupLose.Get();
    ASSERT_TRUE(lose);
    // Showing the popup counts the loss; the stored copy is checked only after the press.
    EXPECT_EQ(save->amountLoseCurrentLevel, 1);
    game.RunSeconds(1);
    const int loads = Count("scene", "Main");

    lose->Btn_TryAgain();

    EXPECT_EQ(game.StoredRecord()["amountLoseCurrentLevel"], 1);
    EXPECT_TRUE(game.RunUntil([&] { return Count("scene", "Main") > loads; }, 5));
}

}  // namespace
}  // namespace legion::test
