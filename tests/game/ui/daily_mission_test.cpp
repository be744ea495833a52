// Daily missions as a player meets them: the first day's list with its progress, a finished
// mission claimed for bricks through the claim popup, and the bonus for all three.
#include "game/core/mission_events.h"
#include "game/data/mission_data.h"
#include "game/ui/popup_claim_brick.h"
#include "game/ui/popup_daily_mission.h"
#include "tests/game/ui/meta_fixture.h"

namespace legion::test {
namespace {

// Plays the mission list through the real scene. In the saved record progressMission holds what is
// still left to do, so it falls towards 0, and 0 means finished.
class DailyMissionTest : public MetaSceneTest {
  protected:
    void SetUp() override {
        MetaSceneTest::SetUp();
        // Runs after the base set-up, so each test begins with the scene's opening already
        // settled.
        SettleOpening();
    }
    PopupDailyMission* Open() {
        controller->ShowPopupDailyMission();
        // Gives the list time to open before its rows are read or pressed.
        game.RunSeconds(0.9);
        return controller->current_popupDailyMission.Get();
    }
    static MissionTask& Row(PopupDailyMission& popup, int i) {
        return *popup.missionTasks[static_cast<std::size_t>(i)].Get();
    }
    // Finishes mission `row` and claims it without the ad; back on the mission list after.
    void ClaimPlain(int row) {
        // Nothing left to do makes the mission finished. It is set before the list opens, so the
        // row comes up ready to claim.
        save->saveMission[static_cast<std::size_t>(row)].progressMission = 0;
        PopupDailyMission* popup = Open();
        Row(*popup, row).Btn_Claim();
        // The claim popup needs this time to come up before its button is pressed; the longer wait
        // below covers its closing and the list's return.
        game.RunSeconds(0.9);
        controller->current_popupClaimBrick->Btn_NoThanks();
        game.RunSeconds(3);
    }
};

TEST_F(DailyMissionTest, FirstDayListsTheFirstThreeWithTheirProgress) {
    // Takes 2.5 off the 5 to earn, leaving 2.5. The row shows whole numbers, so the 2.5 done reads
    // as 3, while the record keeps the fraction.
    MissionEvents::OnEventMission(static_cast<int>(MissionKind::EarnGold), 2.5f);
    PopupDailyMission* popup = Open();

    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->missionTasks.size(), 3u);
    // 2.5 of 5 left: the row counts what is done against the whole amount left.
    EXPECT_EQ(Row(*popup, 0).txt_MissionDes->text, "Earn 5K gold (3/5)");
    EXPECT_FLOAT_EQ(save->saveMission[0].progressMission, 2.5f);
    EXPECT_EQ(Row(*popup, 1).txt_MissionDes->text, "Win 2 levels (0/2)");
    EXPECT_EQ(Row(*popup, 2).txt_MissionDes->text, "Buy 5 soldiers (0/5)");
    // An unfinished mission can't be collected.
    EXPECT_FALSE(Row(*popup, 0).img_BtnCollect->GetComponent<Button>()->interactable);
    EXPECT_EQ(popup->txt_ProgressTarget->text, "0/3");
}

TEST_F(DailyMissionTest, AWonLevelMovesTheWinMissionAndAFinishedOneStaysAtZero) {
    // Three wins against a target of two: the third must not push the amount left below 0, nor the
    // text past 2/2.
    for (int i = 0; i < 3; ++i)
        MissionEvents::OnEventMission(static_cast<int>(MissionKind::WinLevel), 1);
    PopupDailyMission* popup = Open();

    EXPECT_EQ(save->saveMission[1].progressMission, 0);
    EXPECT_EQ(Row(*popup, 1).txt_MissionDes->text, "Win 2 levels (2/2)");
    EXPECT_TRUE(Row(*popup, 1).img_BtnCollect->GetComponent<Button>()->interactable);
    EXPECT_TRUE(Active(form->obj_signDailymission));
}

TEST_F(DailyMissionTest, ClaimWithoutTheAdPaysFiveBricksMarksItAndComesBack) {
    const int bricks = save->bricks;

    ClaimPlain(1);

    EXPECT_EQ(save->bricks, bricks + PopupClaimBrick::kBricksPlain);
    EXPECT_TRUE(save->saveMission[1].isGotReward);
    PopupDailyMission* popup = controller->current_popupDailyMission.Get();
    ASSERT_TRUE(popup && popup->isShowing);  // the list opens again
    EXPECT_TRUE(Active(Row(*popup, 1).obj_Complete));
    EXPECT_EQ(popup->txt_ProgressTarget->text, "1/3");
    MissionEvents::OnEventMission(static_cast<int>(MissionKind::WinLevel), 1);
    EXPECT_EQ(save->saveMission[1].progressMission, 0);  // a claimed mission no longer moves
}

// Two claims are not enough for the bonus and the third brings it up.
TEST_F(DailyMissionTest, TheAllThreeBonusShowsOnlyWhenAllAreClaimedAndOnlyOnce) {
    ClaimPlain(0);
    ClaimPlain(1);
    // This pointer is used again after the third claim, so the test counts on the list being the
    // same object when it reopens.
    PopupDailyMission* popup = controller->current_popupDailyMission.Get();
    EXPECT_FALSE(Active(popup->obj_BtnClaimTarget));

    ClaimPlain(2);
    EXPECT_TRUE(Active(popup->obj_BtnClaimTarget));
    // Read after the third claim, so the 10 bricks checked below are the bonus alone and not the
    // claims' own pay.
    const int bricks = save->bricks;
    popup->Btn_Claim();
    game.RunSeconds(3);

    EXPECT_EQ(save->bricks, bricks + 10);
    EXPECT_TRUE(save->isClaimMissionCompleteReward);
    EXPECT_FALSE(Active(popup->obj_BtnClaimTarget));
    EXPECT_FALSE(popup->sliderProgress->gameObject().activeInHierarchy());
    // Closing and opening again checks that the claimed state comes back from the save and not
    // just from the press.
    popup->Close();
    game.RunSeconds(0.5);
    popup = Open();
    EXPECT_FALSE(Active(popup->obj_BtnClaimTarget));
    EXPECT_TRUE(Active(popup->obj_AllDone));
    EXPECT_FLOAT_EQ(form->cg_btnDailyMission->alpha, 0.5f);
}

}  // namespace
}  // namespace legion::test
