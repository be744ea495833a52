// The level-rise ladder: which rows can be claimed, the two independent claims of a row, the
// progress fill towards the next milestone, and the list's scroll position.
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/level_reward.h"
#include "game/ui/popup_level_rise.h"
#include "tests/game/ui/meta_fixture.h"

namespace legion::test {
namespace {

class LevelRisePopupTest : public MetaSceneTest {
  protected:
    PopupLevelRise* Open(int allLevelWin) {
        save->allLevelWin = allLevelWin;
        controller->ShowPopupLevelRise();
        game.RunSeconds(0.9);  // the panel has grown in
        return controller->current_popupLevelRise.Get();
    }
    static LevelReward& Row(PopupLevelRise& popup, int i) {
        return *popup.listShowReward[static_cast<std::size_t>(i)].Get();
    }
};

TEST_F(LevelRisePopupTest, RowsOfReachedMilestonesCanBeClaimedOthersAreLocked) {
    PopupLevelRise* popup = Open(8);

    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->listShowReward.size(), popup->listReward.size());
    EXPECT_EQ(save->levelRewardCollected.size(), popup->listReward.size());
    for (int i : {0, 1}) {
        EXPECT_TRUE(Active(Row(*popup, i).obj_Claim)) << i;
        EXPECT_TRUE(Active(Row(*popup, i).obj_ClaimAds)) << i;
        EXPECT_FALSE(Active(Row(*popup, i).obj_CannotClaim)) << i;
    }
    EXPECT_TRUE(Active(Row(*popup, 2).obj_CannotClaim));
    EXPECT_FALSE(Active(Row(*popup, 2).obj_Claim));
}

TEST_F(LevelRisePopupTest, TheOrdinaryAndTheAdClaimOfARowAreIndependent) {
    GameManager::ins()->isCheat = true;  // the rewarded ad is granted at once
    PopupLevelRise* popup = Open(8);
    LevelReward& first = Row(*popup, 0);
    const int coin = popup->listReward[0].coin;
    const int gold = save->gold;

    first.Claim();
    EXPECT_TRUE(save->levelRewardCollected[0]);
    EXPECT_EQ(game.StoredRecord()["levelRewardCollected"][0], true);  // saved with the gold
    game.RunSeconds(2);

    EXPECT_EQ(save->gold, gold + coin);
    EXPECT_FALSE(Active(first.obj_Claim));
    EXPECT_TRUE(Active(first.obj_ClaimAds));
    EXPECT_FALSE(controller->isBlockInput);

    first.ClaimAds();
    game.RunSeconds(2);

    EXPECT_EQ(save->gold, gold + 4 * coin);
    EXPECT_TRUE(save->levelRewardAdsCollected[0]);
    EXPECT_FALSE(Active(first.obj_ClaimAds));
    EXPECT_FALSE(save->levelRewardCollected[1]);
}

TEST_F(LevelRisePopupTest, AdClaimAloneLeavesTheOrdinaryClaim) {
    GameManager::ins()->isCheat = true;
    PopupLevelRise* popup = Open(4);
    LevelReward& first = Row(*popup, 0);

    first.ClaimAds();
    game.RunSeconds(2);

    EXPECT_TRUE(save->levelRewardAdsCollected[0]);
    EXPECT_FALSE(save->levelRewardCollected[0]);
    EXPECT_TRUE(Active(first.obj_Claim));
}

TEST_F(LevelRisePopupTest, ClosingRefreshesTheMainScreensDot) {
    save->levelRewardCollected[0] = true;
    PopupLevelRise* popup = Open(8);
    form->UpdateLevelRiseAnimation();
    ASSERT_TRUE(form->obj_DotBtnLevelRise->activeSelf());
    save->levelRewardCollected[1] = true;

    popup->Btn_Close();

    EXPECT_FALSE(form->obj_DotBtnLevelRise->activeSelf());
}

struct FillCase {
    const char* name;
    int allLevelWin, level;
    float fill;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelRiseFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(LevelRiseFill, ClimbsThroughTheLastThreeLevels) {
    EXPECT_FLOAT_EQ(LevelReward::FillFor(GetParam().allLevelWin, GetParam().level),
                    GetParam().fill);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRiseFill,
    ::testing::Values(FillCase{"FarBelow", 4, 12, 0}, FillCase{"ThreeBelow", 9, 12, 0.25f},
                      FillCase{"TwoBelow", 10, 12, 0.5f}, FillCase{"OneBelow", 11, 12, 0.75f},
                      FillCase{"Reached", 12, 12, 1}, FillCase{"Beyond", 30, 12, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelRisePopupTest, CurrentLevelMarkerClimbsTheRowBelowTheMilestone) {
    PopupLevelRise* popup = Open(10);
    LevelReward& third = Row(*popup, 2);  // level 12

    ASSERT_TRUE(third.txt_currentLevel->gameObject().activeSelf());
    EXPECT_EQ(third.txt_currentLevel->text, "Lvl.10");
    EXPECT_FLOAT_EQ(third.txt_currentLevel->GetComponent<RectTransform>()->anchoredPosition.y, 0);
    EXPECT_FALSE(
        Row(*popup, 3).txt_currentLevel->gameObject().activeSelf());  // level 16 is further away
}

// Three levels short of the first milestone the mark sits at the foot of the bottom row: with the
// list at its bottom it must stand whole inside the list, not cut by the list's edge.
TEST_F(LevelRisePopupTest, TheMarkAtTheFootOfTheLadderStandsWholeInTheList) {
    PopupLevelRise* popup = Open(1);
    Text* mark = Row(*popup, 0).txt_currentLevel.Get();
    ASSERT_TRUE(mark->gameObject().activeSelf());
    EXPECT_EQ(mark->text, "Lvl.1");
    popup->scrollRect->SetVerticalNormalizedPosition(0);
    game.RunSeconds(0.1);

    const Rect view = popup->scrollRect->GetComponent<RectTransform>()->WorldRect();
    const Rect at = mark->GetComponent<RectTransform>()->WorldRect();
    EXPECT_GE(at.YMin(), view.YMin());
    EXPECT_LE(at.YMax(), view.YMax());
}

TEST(LevelRiseScroll, CentresTheRowAndNeverDividesByZero) {
    // 30 rows of 100 in a view of 1000: 2000 to scroll; the first milestone at the bottom.
    EXPECT_FLOAT_EQ(PopupLevelRise::ScrollPositionFor(0, 30, 100, 1000), 0);
    EXPECT_FLOAT_EQ(PopupLevelRise::ScrollPositionFor(29, 30, 100, 1000), 1);
    EXPECT_FLOAT_EQ(PopupLevelRise::ScrollPositionFor(15, 30, 100, 1000), 1 - 950.0f / 2000);
    EXPECT_FLOAT_EQ(PopupLevelRise::ScrollPositionFor(3, 10, 100, 1000), 0);  // all in view
    EXPECT_FLOAT_EQ(PopupLevelRise::ScrollPositionFor(0, 0, 100, 1000), 0);
    // With 40 of room above and below: 2080 to scroll, row 15's top 40 + 1400 from the list's.
    EXPECT_FLOAT_EQ(PopupLevelRise::ScrollPositionFor(15, 30, 100, 1000, 40), 1 - 990.0f / 2080);
}

TEST(LevelRiseScroll, OpensOnTheFirstUnclaimedReachedMilestoneElseThePlayersOwn) {
    std::vector<LevelRiseReward> table;
    for (int i = 1; i <= 10; ++i)
        table.push_back({4 * i, 1000});
    struct Case {
        int allLevelWin;
        std::vector<int> claimed;
        int focus;
    };
    const Case cases[] = {
        {9, {}, 0},                               // 4 and 8 reached, neither claimed
        {9, {0}, 1},                              // 4 claimed: 8 is next
        {9, {0, 1}, 2},                           // both claimed: the player climbs towards 12
        {2, {}, 0},                               // nothing reached: the first milestone
        {41, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 9},  // everything done: the top
        {41, {0, 1, 2, 3, 5, 6, 7, 8, 9}, 4},     // one left behind
    };
    for (const Case& c : cases) {
        GameSave save(0, 0);
        save.allLevelWin = c.allLevelWin;
        for (int i : c.claimed)
            save.levelRewardCollected[static_cast<std::size_t>(i)] = true;

        EXPECT_EQ(PopupLevelRise::FocusMilestone(save, table), c.focus) << c.allLevelWin;
    }
}

// At 9 levels won both reached milestones (4 and 8) can be claimed: their rows are inside the
// list's view and their claim buttons take a tap at their centres.
TEST_F(LevelRisePopupTest, AtNineWinsBothClaimableRowsAreInViewAndTappable) {
    SettleOpening();  // the first start's language question would cover everything
    PopupLevelRise* popup = Open(9);
    ASSERT_TRUE(popup);

    EventSystem* ui = EventSystem::Current();
    ASSERT_TRUE(ui);
    auto onScreen = [](const Transform& t) {
        Rect rect;
        UiMapping map;
        ResolveRect(t, rect, map);
        return map.Apply(rect);
    };
    const Rect view = onScreen(popup->scrollRect->transform());
    for (int i : {0, 1}) {
        GameObject* claim = Row(*popup, i).obj_Claim.Get();
        ASSERT_TRUE(claim && claim->activeInHierarchy()) << i;
        const Vector2 centre = onScreen(claim->transform()).Center();
        EXPECT_TRUE(view.Contains(centre)) << "row " << i << " is outside the list's view";
        GameObject* top = ui->RaycastTop(centre);
        EXPECT_TRUE(top && FindPointerHandler(*top, PointerHandler::kPointerClick) ==
                               FindPointerHandler(*claim, PointerHandler::kPointerClick))
            << "row " << i << " is covered by " << (top ? top->name() : "nothing");
    }
}

}  // namespace
}  // namespace legion::test
