/*
 * Drives one popup made from the PopupExample template frame by frame and checks how its panel
 * scales in on Show and out on Close, when the callback runs and when the object is deactivated. A
 * second suite shows and closes the same popup in three scenes to pin down where it blocks the
 * arena's merge control. Both work in a bare world rather than a started game, so the tests build
 * the objects they need themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "game/core/scene_kind.h"
#include "game/run/controller.h"
#include "game/scenes/scenes.h"
#include "game/ui/popup_example.h"
#include "tests/game/ui/popups_fixture.h"
#include "tests/support/world_fixture.h"

namespace legion::test {
namespace {

class Popup : public WorldFixture {
  protected:
    PopupBase* Make() {
        GameObject* go = Instantiate(PopupExample::Template());
        PopupBase* p = go->GetComponent<PopupBase>();
        // Despite its name, this runs when the closing shrink ends, which is why it feeds
        // closedCallbacks.
        p->onCompleteFadeIn = [this] { ++closedCallbacks; };
        return p;
    }
    static float PanelScale(PopupBase& p) { return p.tableTransform->transform().localScale().x; }

    int closedCallbacks = 0;
};

TEST_F(Popup, PanelGrowsFromNothingWithOutBackInEightTenths) {
    PopupBase* p = Make();

    p->Show();

    EXPECT_TRUE(p->isShowing);
    EXPECT_EQ(PanelScale(*p), 0);
    // One frame is 1/60 s, so 60 frames outlast the growth; the clamp holds t at 1 for the frames
    // after its end.
    for (int frame = 1; frame <= 60; ++frame) {
        RunFrames(1);
        float t = std::min(frame / 60.0f / PopupBase::kShowSeconds, 1.0f);
        ASSERT_NEAR(PanelScale(*p), EvaluateEase(Ease::OutBack, t), 1e-3) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(PanelScale(*p), 1);
}

TEST_F(Popup, PanelShrinksLinearlyThenTheCallbackRunsAndThePopupHides) {
    PopupBase* p = Make();
    p->Show();
    RunSeconds(1);

    p->Close();

    EXPECT_FALSE(p->isShowing);
    // The shrink takes 12 frames, or 0.2 s: after 6 the scale is 0.5, and 6 more finish it.
    RunFrames(6);
    EXPECT_NEAR(PanelScale(*p), 0.5f, 1e-3);
    EXPECT_TRUE(p->gameObject().activeSelf());
    EXPECT_EQ(closedCallbacks, 0);
    RunFrames(6);
    EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_EQ(closedCallbacks, 1);
    RunSeconds(1);
    EXPECT_EQ(closedCallbacks, 1);
}

TEST_F(Popup, AnimationsRunOnGameTime) {
    PopupBase* p = Make();
    Time::SetTimeScale(0);

    p->Show();
    RunSeconds(1);

    EXPECT_EQ(PanelScale(*p), 0);
    Time::SetTimeScale(1);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(PanelScale(*p), 1);
}

TEST_F(Popup, WithoutPanelClosesAtOnceAndRunsNoCallback) {
    PopupBase* p = Make();
    GameObject::Destroy(p->tableTransform.Get());
    // After this frame the weak reference to the panel is empty, so Close has nothing to shrink
    // and hides the popup within the call.
    RunFrames(1);
    ASSERT_FALSE(p->tableTransform);
    p->Show();

    p->Close();

    EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_FALSE(p->isShowing);
    RunSeconds(1);
    EXPECT_EQ(closedCallbacks, 0);
}

TEST_F(Popup, ReopenedWhileClosingStaysOpen) {
    PopupBase* p = Make();
    p->Show();
    RunSeconds(1);
    p->Close();
    // Only part of the 12-frame shrink has run: Show has to stop it, or its end would still hide
    // the popup and run the callback.
    RunFrames(3);

    p->Show();
    RunSeconds(1);

    EXPECT_TRUE(p->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(PanelScale(*p), 1);
    EXPECT_EQ(closedCallbacks, 0);
}

struct LockCase {
    const char* name;
    const char* scene;
    bool collection;
    bool locks;
};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class MergeLock : public WorldFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(MergeLock, OpenPopupBlocksArenaDragsOverTheArenaOnly) {
    const LockCase& c = GetParam();
    world.RegisterScene(c.scene, [&c](SceneGraph&) {
        BuildSceneController("SceneController")->isCollection = c.collection;
        GameObject::Create("Controller")->AddComponent<Controller>();
    });
    world.LoadSceneImmediately(c.scene);
    Controller* controller = Controller::ins();
    PopupBase* p = Instantiate(PopupExample::Template())->GetComponent<PopupBase>();

    p->Show();
    EXPECT_EQ(controller->isBlockMergeControl, c.locks);
    // Set by hand so that the effect of Close is visible in each case: over the arena it clears
    // the flag, elsewhere it leaves it true.
    controller->isBlockMergeControl = true;
    p->Close();

    EXPECT_EQ(controller->isBlockMergeControl, !c.locks);
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeLock,
                         ::testing::Values(LockCase{"MainScene", "Main", false, true},
                                           LockCase{"CollectionScene", "Collection", true, false},
                                           LockCase{"DefenseSession",
                                                    SceneName(Scene::NewChallenge), false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace legion::test
