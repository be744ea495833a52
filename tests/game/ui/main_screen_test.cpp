// The main screen as a player sees it: the first level's buy tutorial, the lucky-spin timer, the
// medium rectangle's stay, the key row, the victory sequence and the level-rise button.
#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "game/core/particle_effect.h"
#include "game/ui/popup_end_level.h"
#include "tests/game/ui/meta_fixture.h"

namespace legion::test {
namespace {

struct TimerCase {
    const char* name;
    double secondsLeft;
    const char* text;
};

void PrintTo(const TimerCase& c, std::ostream* os) {
    *os << c.name;
}

class SpinTimer : public ::testing::TestWithParam<TimerCase> {};

TEST_P(SpinTimer, ShowsMinutesAndSecondsWithoutHours) {
    EXPECT_EQ(FormMain::SpinCooldownText(GetParam().secondsLeft), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinTimer,
                         ::testing::Values(TimerCase{"FourMinutesFive", 245, "04:05"},
                                           TimerCase{"AnHourMoreReadsTheSame", 3845, "04:05"},
                                           TimerCase{"JustAfterAFreeSpin", 599.6, "09:59"},
                                           TimerCase{"Done", 0, "00:00"},
                                           TimerCase{"Past", -30, "00:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

using MainScreenTest = MetaSceneTest;

TEST_F(MainScreenTest, NewInstallShowsOnlyTheMeleeBuyButtonWithTheHand) {
    SettleOpening();
    form->EnterBattle();
    game.RunFrames(1);

    EXPECT_TRUE(Active(form->obj_BuyTutorial));
    EXPECT_TRUE(Active(form->handRTBuyTutorial));
    EXPECT_TRUE(Active(form->obj_BuyMeleeButton));
    EXPECT_FALSE(Active(form->obj_BuyRangeButton));
    EXPECT_TRUE(controller->isBlockControl);  // no dragging until the first purchase
    EXPECT_EQ(EventSystem::Current()->CheckTappable("Btn_BuyMelee"), "");
}

TEST_F(MainScreenTest, LuckySpinFaceFollowsTheFreeSpinMoment) {
    DataManager::ins()->spinResetTimestamp = Clock::Now() + 245.5;
    game.RunSeconds(0.2);

    EXPECT_FALSE(Active(form->obj_Spinable));
    EXPECT_TRUE(Active(form->obj_Cooldown));
    EXPECT_EQ(form->txt_Time->text, "04:05");

    DataManager::ins()->spinResetTimestamp = Clock::Now() - 1;
    game.RunSeconds(0.2);

    EXPECT_TRUE(Active(form->obj_Spinable));
    EXPECT_FALSE(Active(form->obj_Cooldown));
}

TEST_F(MainScreenTest, MediumRectangleGoesAfterSixSecondsOrAtTheFirstTouch) {
    form->ShowMrec();
    game.RunSeconds(5.8);
    EXPECT_TRUE(form->isShowMrec);
    EXPECT_TRUE(Active(form->MrecHolder));
    game.RunSeconds(0.3);
    EXPECT_FALSE(form->isShowMrec);
    EXPECT_FALSE(Active(form->MrecHolder));

    form->ShowMrec();
    game.RunSeconds(1);
    Input::InjectPointerReference(PointerPhase::Down, {540, 1000});
    game.RunFrames(1);
    Input::InjectPointerReference(PointerPhase::Up, {540, 1000});
    game.RunFrames(1);

    EXPECT_FALSE(form->isShowMrec);
}

// With no ad in it the medium rectangle's place shows nothing and covers nothing: the start
// button stays tappable under it, and starting the run takes the placement away.
TEST_F(MainScreenTest, AnEmptyMediumRectangleDrawsNothingAndNeverCoversPlay) {
    SettleOpening();
    save->level = 2;
    save->allLevelWin = 2;

    form->ShowFormMainAdsOnStart();
    game.RunFrames(2);

    ASSERT_TRUE(Active(form->MrecHolder));
    std::vector<Graphic*> drawn;
    form->MrecHolder->GetComponentsInChildren(drawn, true);
    EXPECT_TRUE(drawn.empty()) << "the empty placement draws " << drawn.size() << " graphics";
    EXPECT_EQ(EventSystem::Current()->CheckTappable("Btn_Start"), "");

    form->Btn_Start();
    EXPECT_FALSE(Active(form->MrecHolder));
}

TEST_F(MainScreenTest, KeysFillTheRowAndSlideItIn) {
    const float hiddenX = form->collectedKeysTransform->transform().localPosition().x;
    ASSERT_LT(hiddenX, 0);

    form->CollectKey();
    form->CollectKey();
    game.RunSeconds(1.6);

    EXPECT_EQ(save->keyCollected, 2);
    EXPECT_TRUE(Active(form->obj_Keys[0]));
    EXPECT_TRUE(Active(form->obj_Keys[1]));
    EXPECT_FALSE(Active(form->obj_Keys[2]));
    EXPECT_TRUE(Active(form->obj_EmptyKeys[2]));
    EXPECT_NEAR(form->collectedKeysTransform->transform().localPosition().x, 0, 0.01f);
}

TEST_F(MainScreenTest, VictoryFiresTheFireworksThenOpensTheEndPopupAsAWin) {
    form->Win();

    game.RunSeconds(form->time_1stFW + 0.05);
    ASSERT_GE(form->fireworks.size(), 2u);
    EXPECT_TRUE(form->fireworks[0]->isPlaying());
    EXPECT_TRUE(form->fireworks[1]->isPlaying());
    EXPECT_FALSE(game.Saw("popup", "PopupEndLevel"));

    game.RunSeconds(form->time_Popup);
    const RecordedEvent* popup = game.Find("popup", "PopupEndLevel");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->fields["isVictory"], true);
}

TEST_F(MainScreenTest, LevelRiseButtonAndDotFollowTheMilestones) {
    EXPECT_FALSE(Active(form->obj_BtnLevelRise));  // three levels or fewer won

    save->allLevelWin = 8;
    save->levelRewardCollected[0] = true;
    ReloadMain();
    EXPECT_TRUE(Active(form->obj_BtnLevelRise));
    EXPECT_TRUE(Active(form->obj_DotBtnLevelRise));  // the second milestone waits

    save->levelRewardCollected[1] = true;
    form->UpdateLevelRiseAnimation();
    EXPECT_FALSE(Active(form->obj_DotBtnLevelRise));
}

// The boss and challenge popups come up once by themselves when they unlock; one the player has
// opened already, as the cover lifts, is not opened over itself when the opening checks run.
TEST_F(MainScreenTest, OpeningChecksLeaveAnUnlockPopupThePlayerOpenedAsItIs) {
    save->level = 6;
    save->allLevelWin = 7;
    save->isFirstTimeShowPopupBoss = false;
    save->isFirstTimeUnlockLevelChallenge = true;
    ReloadMain();
    controller->ShowPopupBossMode();
    controller->ShowPopupDailyChallenge();

    game.RunSeconds(4);  // the cover lifts, then the checks run

    EXPECT_EQ(Count("popup", "PopupBossMode"), 1);
    EXPECT_EQ(Count("popup", "PopupDailyChallenge"), 1);
    EXPECT_TRUE(save->isFirstTimeShowPopupBoss);
    EXPECT_FALSE(save->isFirstTimeUnlockLevelChallenge);
}

TEST_F(MainScreenTest, StartButtonStartsTheRunAndHidesTheMenu) {
    SettleOpening();
    ASSERT_EQ(EventSystem::Current()->TapObject("Btn_Start"), "");
    game.RunFrames(2);

    EXPECT_TRUE(controller->isStartGame);
    EXPECT_FALSE(Active(form->obj_btnStart));
    EXPECT_FALSE(Active(form->obj_StartGame));
    EXPECT_FALSE(Active(form->obj_BrickCounter));
}

}  // namespace
}  // namespace legion::test
