/*
 * Runs a SceneController through simulated frames and checks what the player would see of its
 * overlays and covers. The input-block and ad tests are tables: a case holds inputs and expected
 * states, and one test body replays it. Input blocks are timed on the game clock, while the ad
 * test reads real time, because the game clock stands still behind the ad cover. The ad and
 * loading tests also read the flags of the shared MaxManager, which tell whether a small ad is on
 * screen. After a scene change the controller has to be fetched again through
 * SceneController::ins().
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/time.h"
#include "game/core/game_manager.h"
#include "game/services/max_manager.h"
#include "game/ui/gold.h"
#include "tests/game/ui/popups_fixture.h"
#include "tests/support/world_fixture.h"

namespace legion::test {
namespace {

// ---- input blocking ---------------------------------------------------------------------------

struct BlockStep {
    float at;  // seconds of game time
    // Runs once, in the first frame whose time has reached at.
    std::function<void(SceneController&)> act;
};
struct OverlaySample {
    float at;
    bool on;
};
// Steps and samples must each stand in ascending order of time, because the test walks both lists
// with an index that only moves forward.
struct BlockCase {
    const char* name;
    std::vector<BlockStep> steps;
    std::vector<OverlaySample> overlay;
};

void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

// The float argument picks the BlockInput overload that counts down. The parameter also turns a
// plain 1 in the table into a float before the call.
auto Timed(float seconds) {
    return [seconds](SceneController& sc) { sc.BlockInput(seconds); };
}
// The bool argument picks the overload that switches the block on or off without an end time.
auto Untimed(bool on) {
    return [on](SceneController& sc) { sc.BlockInput(on); };
}

class BlockInputRules : public WorldFixture, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockInputRules, OverlayFollowsBothKindsOfBlock) {
    const BlockCase& c = GetParam();
    SceneController* sc = BuildSceneController("SceneController");
    GameObject* overlay = sc->obj_BlockInput.Get();
    ASSERT_TRUE(overlay);

    std::size_t step = 0, sample = 0;
    while (sample < c.overlay.size()) {
        const double t = world.time().time;
        // Steps due by now run before the sample is read, so a sample sees the effect of a step
        // with the same time. The 1e-6 absorbs rounding in the frame time, which could otherwise
        // push a step into the next frame.
        while (step < c.steps.size() && c.steps[step].at <= t + 1e-6)
            c.steps[step++].act(*sc);
        if (c.overlay[sample].at <= t + 1e-6) {
            EXPECT_EQ(overlay->activeSelf(), c.overlay[sample].on)
                << c.name << " at " << c.overlay[sample].at << " s";
            ++sample;
            // Looks again within the same frame, since another sample may be due as well; time
            // moves on only when none is.
            continue;
        }
        RunFrames(1);
    }
}

// Samples sit on both sides of an expected change: a 1 s block is read at 0.9 s (on) and at 1.1 s
// (off). In the first case the unblock at 0.2 s must not cut the timed block short. The 0.2 s
// block is still on at 0.45 s and gone by 0.55 s, so a block may outlast the time asked for.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockInputRules,
    ::testing::Values(
        BlockCase{"UnblockDuringTimedBlockWaitsForItsEnd",
                  {{0, Timed(1)}, {0.2f, Untimed(false)}},
                  {{0.1f, true}, {0.9f, true}, {1.1f, false}}},
        BlockCase{"UntimedBlockOutlastsTimedBlock",
                  {{0, Untimed(true)}, {0, Timed(1)}},
                  {{0.9f, true}, {1.5f, true}, {3.0f, true}}},
        BlockCase{"UnblockAfterTimedBlockEndedActsAtOnce",
                  {{0, Untimed(true)}, {0, Timed(1)}, {2.0f, Untimed(false)}},
                  {{1.9f, true}, {2.05f, false}}},
        BlockCase{"UntimedBlockAloneEndsAtUnblock",
                  {{0, Untimed(true)}, {0.5f, Untimed(false)}},
                  {{0.45f, true}, {0.55f, false}}},
        BlockCase{"ShortBlockLastsOneRound",
                  {{0, Timed(0.2f)}},
                  {{0.3f, true}, {0.45f, true}, {0.55f, false}}},
        // Each call counts down the shared time on its own: a 3 s block asked for at 0.6 s
        // while a 1 s block runs is used up by both countdowns and ends at 2.1 s.
        BlockCase{"OverlappingBlocksCountDownTogether",
                  {{0, Timed(1)}, {0.6f, Timed(3)}},
                  {{1.2f, true}, {2.0f, true}, {2.2f, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The interface is hidden through the alpha of one CanvasGroup, and isHideUI has to change
// together with it.
TEST_F(WorldFixture, ToggleUIHidesAndShowsTheWholeInterface) {
    SceneController* sc = BuildSceneController("SceneController");

    sc->ToggleUI();
    EXPECT_TRUE(sc->isHideUI);
    EXPECT_EQ(sc->allCanvas->alpha, 0);

    sc->ToggleUI();
    EXPECT_FALSE(sc->isHideUI);
    EXPECT_EQ(sc->allCanvas->alpha, 1);
}

TEST_F(WorldFixture, ToggleButtonShowsOnlyInDeveloperScenes) {
    // The flag is set inside the scene's builder, so it is in place before LoadSceneImmediately
    // returns.
    world.RegisterScene(
        "Cheat", [](SceneGraph&) { BuildSceneController("SceneController")->isCheatOn = true; });
    world.RegisterScene("Plain", [](SceneGraph&) { BuildSceneController("SceneController"); });

    world.LoadSceneImmediately("Plain");
    EXPECT_FALSE(SceneController::ins()->btn_ToggleUI->gameObject().activeSelf());
    world.LoadSceneImmediately("Cheat");
    SceneController* sc = SceneController::ins();
    // Stops here if the button is hidden, since a click on it would then prove nothing about the
    // developer scene.
    ASSERT_TRUE(sc->btn_ToggleUI->gameObject().activeSelf());
    sc->btn_ToggleUI->Click();

    EXPECT_TRUE(sc->isHideUI);
}

// ---- smooth presentation of full-screen ads ---------------------------------------------------

struct RestoreCase {
    const char* name;
    // The small ad on screen when the full-screen ad begins; the test derives both of MaxManager's
    // visibility flags from it.
    BANNER current;
    // Passed to ShowSmoothAds; asks for the mrec afterwards even if it was not the ad on screen
    // before.
    bool mrecAfter;
    bool bannerAtOnce, mrecAtOnce;  // right after HideSmoothAds
    // The banner needs no such field, because it is expected back by then in every case.
    bool mrecLater;                 // 0.5 s of real time later
};

void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.name;
}

class SmoothAds : public MainSceneTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(SmoothAds, PausesBehindTheCoverAndRestoresTheSmallAd) {
    const RestoreCase& c = GetParam();
    MaxManager* max = MaxManager::ins();
    // Puts MaxManager by hand into the state of an ad about to be shown, with flags that agree
    // with currentBanner.
    max->currentBanner = c.current;
    max->isBannerShowing = c.current == BANNER::BANNER_MAX;
    max->mrecShown = c.current == BANNER::MREC;
    max->showingAds = true;
    // A negative time means that the callback has not run yet; RunUntil below waits for it to
    // change.
    double calledAt = -1;
    // Real time, because ShowSmoothAds sets the time scale to 0 and game time no longer advances.
    const double start = game.world().time().realtimeSinceStartup;

    controller->ShowSmoothAds([&] { calledAt = game.world().time().realtimeSinceStartup; },
                              c.mrecAfter);

    EXPECT_EQ(Time::timeScale(), 0);
    CanvasGroup* cover = controller->cg_SmoothAds.Get();
    ASSERT_TRUE(cover && cover->gameObject().activeSelf());
    // The cover is active but still transparent here. It must be opaque by the time the callback
    // runs, about 1.8 s later, so that the ad opens behind a full cover.
    EXPECT_EQ(cover->alpha, 0);
    EXPECT_FALSE(max->isBannerShowing);
    ASSERT_TRUE(game.RunUntil([&] { return calledAt >= 0; }, 3));
    EXPECT_NEAR(calledAt - start, 1.8, 0.05);
    EXPECT_FLOAT_EQ(cover->alpha, 1);
    EXPECT_EQ(Time::timeScale(), 0);

    // Cleared by hand, so that a flag found set below was set by HideSmoothAds and not left over
    // from before.
    max->isBannerShowing = max->mrecShown = false;
    controller->HideSmoothAds();

    EXPECT_FALSE(cover->gameObject().activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(max->showingAds);
    EXPECT_EQ(max->isBannerShowing, c.bannerAtOnce);
    EXPECT_EQ(max->mrecShown, c.mrecAtOnce);
    // Slightly more than the 0.5 s after which the delayed ads are expected.
    game.RunSeconds(0.55);
    EXPECT_TRUE(max->isBannerShowing);
    EXPECT_EQ(max->mrecShown, c.mrecLater);
}

// In MrecAfterInterstitial the banner returns at once and the mrec joins it later. In
// MrecComesBack it is the other way round: mrec first, banner later.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmoothAds,
    ::testing::Values(
        RestoreCase{"BannerComesBack", BANNER::BANNER_MAX, false, true, false, false},
        RestoreCase{"MrecComesBack", BANNER::MREC, false, false, true, true},
        RestoreCase{"MrecAfterInterstitial", BANNER::BANNER_MAX, true, true, false, true},
        RestoreCase{"NothingWasShown", BANNER::BANNER_NONE, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- fake loading cover -----------------------------------------------------------------------

TEST_F(MainSceneTest, FakeLoadingCoverShowsOnEveryOpeningButTheFirst) {
    // The fixture has already opened the main scene once, so this is the state after a first
    // opening: no cover, and the gold display visible.
    EXPECT_TRUE(GameManager::ins()->DoneFirsrLevelLoad);
    EXPECT_FALSE(controller->fakeLoadScene->gameObject().activeSelf());
    EXPECT_TRUE(controller->gold->gameObject().activeSelf());

    GameManager::ins()->ChangeScene(Scene::Main);
    // The fixture's own opening is the first "Main" entry, so a count of 2 means that the scene
    // has opened again.
    ASSERT_TRUE(game.RunUntil([&] { return Count("scene", "Main") == 2; }, 5));
    game.RunFrames(1);
    // The scene was built anew, so the fixture's controller belongs to the earlier opening and
    // must not be used here.
    SceneController* again = SceneController::ins();
    ASSERT_NE(again, nullptr);
    CanvasGroup* cover = again->fakeLoadScene.Get();

    ASSERT_TRUE(cover && cover->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(cover->alpha, 1);
    EXPECT_FALSE(again->gold->gameObject().activeSelf());
    EXPECT_TRUE(MaxManager::ins()->isBannerShowing);
    game.RunSeconds(0.6);
    EXPECT_TRUE(MaxManager::ins()->mrecShown);  // at the top, while the bar fills
    // About 2.6 s after the reopening the cover and the mrec must be gone and the gold display
    // back.
    game.RunSeconds(2.0);
    EXPECT_FALSE(cover->gameObject().activeSelf());
    EXPECT_TRUE(again->gold->gameObject().activeSelf());
    EXPECT_FALSE(MaxManager::ins()->mrecShown);
}

}  // namespace
}  // namespace legion::test
