// The collection scene as a player meets it: bricks build a statue part by part, the arrows
// follow the finished statues, a stored record that says too much is mended, and a finished
// statue pays its reward.
#include "game/collection/collection.h"

#include <gtest/gtest.h>

#include "game/collection/camera_collection.h"
#include "game/core/data_manager.h"
#include "game/ui/form_collection.h"
#include "game/ui/popup_reward_collection.h"
#include "game/ui/scene_controller.h"
#include "tests/support/game_harness.h"

namespace legion::test {
namespace {

// Tests fill in the save first and then call Enter, because the scene takes its statues from the
// save as it loads. Until Enter has run, collection and form are null.
class CollectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.OpenMain();
        save = DataManager::ins()->gameSave.get();
        ASSERT_TRUE(save);
    }
    // Changes to the collection scene and waits until the camera has settled.
    void Enter() {
        GameManager::ins()->ChangeScene(Scene::Collection);
        // The scene change takes several frames, so the collection objects may only be fetched
        // after the scene has been reported.
        ASSERT_TRUE(game.RunUntil([&] { return game.Saw("scene", "Collection"); }, 10));
        game.RunSeconds(2);
        collection = Collection::TryGet();
        form = controller()->formCollection.Get()->GetComponent<FormCollection>();
        ASSERT_TRUE(collection && form);
    }
    SceneController* controller() const { return SceneController::TryGet(); }
    Statue& StatueAt(int i) const { return *collection->StatueAt(i); }
    // Counts an object under an inactive parent as hidden, unlike Shown, which looks only at each
    // block's own switch.
    static bool Active(const Weak<GameObject>& o) { return o.Get() && o->activeInHierarchy(); }
    static int Shown(const Statue& s) {
        int n = 0;
        for (const Part& p : s.parts)
            for (const Weak<GameObject>& b : p.blocks)
                n += b->activeSelf() ? 1 : 0;
        return n;
    }

    // Owns the running game. The pointers below only refer into it and must not be deleted by the
    // tests.
    GameHarness game;
    GameSave* save = nullptr;
    Collection* collection = nullptr;
    FormCollection* form = nullptr;
};

TEST_F(CollectionTest, SevenBricksBuildSevenPartsAndTheOfferOfTenMore) {
    save->bricks = 7;
    Enter();
    Statue& first = StatueAt(0);
    ASSERT_EQ(first.maxProgress, 20);
    EXPECT_TRUE(Active(first.obj_lock));
    EXPECT_TRUE(Active(form->obj_btnBuild));

    form->Btn_Build();
    EXPECT_EQ(save->bricks, 0);  // spent when the build starts
    // The save gets the full result at once, while the statue itself climbs to 7 part by part. The
    // two agree only after the wait below.
    EXPECT_EQ(save->SaveStatues[0].progress, 7);
    ASSERT_TRUE(game.RunUntil([&] { return first.progress == 7; }, 20));
    // Lets the form catch up with the last part before its texts and buttons are read.
    game.RunFrames(2);

    EXPECT_EQ(Shown(first), first.BlocksIn(0, 7));
    EXPECT_FALSE(Active(first.obj_lock));
    EXPECT_FALSE(first.isDone);
    EXPECT_FALSE(Active(form->obj_btnBuild));
    EXPECT_TRUE(Active(form->obj_btnGetMoreBricks));
    EXPECT_EQ(form->txt_btnGetMoreBricks->text, "+ 10");
    // 7 of 20 parts is 35%.
    EXPECT_EQ(form->txt_progress->text, "Complete 35%");
    // Input has to be free again once the build is over.
    EXPECT_FALSE(controller()->isBlockInput);
}

TEST_F(CollectionTest, ArrowsShowOnlyTowardsStatuesThatCanBeVisited) {
    // The entries carry ids from 1, while the camera counts from 0: id 2 with progress 3 is index
    // 1.
    save->SaveStatues = {{1, 20}, {2, 3}};
    save->SaveStatues[0].isDone = true;
    Enter();
    CameraCollection* rig = CameraCollection::TryGet();

    EXPECT_EQ(rig->currentIndexStatue, 1);  // the first unfinished statue
    EXPECT_TRUE(Active(form->obj_BtnLeft));
    EXPECT_FALSE(Active(form->obj_BtnRight));  // statue 2 is unfinished
    EXPECT_FALSE(rig->MoveToStatue(2));        // and the one after it is locked
    // An index past the last statue must be refused in the same way as a locked one.
    EXPECT_FALSE(rig->MoveToStatue(99));

    form->Btn_Left();
    game.RunSeconds(2);
    EXPECT_EQ(rig->currentIndexStatue, 0);
    EXPECT_FALSE(Active(form->obj_BtnLeft));
    // Index 1 is unfinished but may be visited, because the statue before it is done.
    EXPECT_TRUE(Active(form->obj_BtnRight));
    EXPECT_NEAR(rig->transform().position().x, StatueAt(0).transform().position().x, 1e-3f);
}

TEST_F(CollectionTest, AStoredProgressPastTheStatueIsClampedAndWrittenBack) {
    // Only one entry is stored and its progress is far above the 20 parts of the statue. Loading
    // has to cap it at 20, both in the scene and in the save, and add the missing entries.
    save->SaveStatues = {{1, 500}};
    Enter();

    EXPECT_EQ(StatueAt(0).progress, 20);
    EXPECT_EQ(save->SaveStatues[0].progress, 20);
    EXPECT_EQ(save->SaveStatues.size(), collection->statues.size());  // one entry per statue
}

TEST_F(CollectionTest, FinishingTheSecondStatuePaysTwiceTheSoldierPrices) {
    // The second statue is one part short of done, so of the five bricks only one can be used.
    save->SaveStatues = {{1, 20}, {2, 24}};
    save->SaveStatues[0].isDone = true;
    save->countBuyMeleeGold = 3;
    save->countBuyRangerGold = 1;
    save->bricks = 5;
    Enter();
    // Read after Enter, so the checks measure only what the build changes and not what loading the
    // scene may do.
    const int unlocked = save->idStatueUnlock;
    const int gold = save->gold;

    form->Btn_Build();
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Looked up anew on each poll, since the popup does not exist until the statue is
            // finished.
            PopupRewardCollection* p = controller()->current_popupRewardCollection.Get();
            return p && p->isShowing;
        },
        10));
    PopupRewardCollection* reward = controller()->current_popupRewardCollection.Get();

    EXPECT_EQ(save->bricks, 4);  // only the one part left was built
    EXPECT_TRUE(save->SaveStatues[1].isDone);
    EXPECT_EQ(save->idStatueUnlock, unlocked + 1);
    // Three melee purchases make that price 100 + 3 * 305 = 1015, and one ranged purchase makes
    // the other 405. Together that is 1420, and twice that is 2840. The tripled offer is 8520.
    EXPECT_EQ(reward->realReward, 2840);
    EXPECT_EQ(reward->txt_GoldEarned->text, "2840");
    EXPECT_NE(reward->txt_Goldx3->text.find("8520"), std::string::npos) << reward->txt_Goldx3->text;

    game.RunSeconds(1);
    // Declines the tripled offer, so only the plain 2840 is added to the gold.
    reward->Btn_NoThanks();
    // Covers both the payment and the camera's move to the next statue.
    game.RunSeconds(4);
    EXPECT_EQ(save->gold, gold + 2840);
    EXPECT_EQ(CameraCollection::TryGet()->currentIndexStatue, 2);  // on to the next statue
}

}  // namespace
}  // namespace legion::test
