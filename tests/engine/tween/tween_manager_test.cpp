// The clock and the life of generic tweens: timing, delays, loops, game and real time, kills,
// destroyed targets, callbacks that change the tween set, and handles to recycled tweens.
#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/ease.h"

namespace legion::test {
namespace {

// A plain object with a float to animate. Deleting it expires its liveness token, as the scene
// does when it removes an object.
struct Box : Object {
    float value = 0.0f;
    // A tally for callbacks that reach into the box.
    int count = 0;
    // A getter and setter pair, passed as member pointers to ToProperty.
    float Value() const { return value; }
    void SetValue(float v) { value = v; }
};

class TweenManagerTest : public ::testing::Test {
  protected:
    // Steps `seconds` of both game and real time in frames of `dt` (a power of two, so that the
    // frame times add up exactly and cycle ends fall on frame ends).
    void Run(float seconds, float dt = 0.0625f) {
        // A span that is no multiple of the frame is rounded up: 0.3 s takes five frames, 0.3125
        // s. The margin keeps rounding errors from adding another.
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            tweens.Advance(dt, dt);
    }
    // The box is passed as the target, which ties the tween to its life and lets Kill and
    // IsTweening find it. No ease is set, so a test that needs simple proportions asks for Linear
    // itself.
    Tween TweenBox(Box& b, float end, float duration) {
        return tweens.To(
            &b, [p = &b] { return p->value; }, [p = &b](float v) { p->value = v; }, end, duration);
    }

    TweenManager tweens;
    Box box;
};

TEST_F(TweenManagerTest, ValueFollowsItsEaseAtChosenTimes) {
    struct Case {
        const char* name;
        // When false, no ease is set and the `ease` beside it is ignored.
        bool setEase;
        Ease ease;
        float at, expected;  // from 10 to 20 over 1 s
    };
    // Each value is 10 + 10 · ease(at). OutQuad at 0.5 gives 0.75 and so 17.5; OutBack gives
    // 1.0876975 and so 20.876975, beyond the end.
    const Case cases[] = {
        {"Linear", true, Ease::Linear, 0.25f, 12.5f},
        {"default is OutQuad", false, Ease::Linear, 0.5f, 17.5f},
        {"InQuad", true, Ease::InQuad, 0.5f, 12.5f},
        {"OutBack overshoots", true, Ease::OutBack, 0.5f, 20.876975f},
        {"InExpo", true, Ease::InExpo, 0.5f, 10.3125f},
        {"end is exact", true, Ease::OutBack, 1.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.value = 10.0f;
        Tween t = TweenBox(box, 20.0f, 1.0f);
        if (c.setEase)
            t.SetEase(c.ease);
        Run(c.at);
        EXPECT_NEAR(box.value, c.expected, 1e-3f);
        // Most cases stop midway, and their tween would go on writing to the box during the next
        // case.
        tweens.KillAll();
    }
}

TEST_F(TweenManagerTest, DelayWaitsThenReadsTheStartValue) {
    int starts = 0;
    TweenBox(box, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });

    Run(0.25f);
    box.value = 4.0f;  // changed while the tween waits: it must start from here
    Run(0.25f);
    EXPECT_EQ(starts, 1);
    // The delay ends exactly on this frame, so the tween has started but has no time of its own
    // yet.
    EXPECT_EQ(box.value, 4.0f);

    Run(0.5f);
    // Half of the way from 4 to 10.
    EXPECT_NEAR(box.value, 7.0f, 1e-4f);
    Run(1.0f);
    EXPECT_EQ(box.value, 10.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenManagerTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float at;
        float expected;  // linear 0 → 10 over 1 s per cycle
        bool stillActive;
        int steps;  // OnStepComplete calls so far
    };
    // Yoyo at 1.25 s is a quarter of the way back from 10, so 7.5. Incremental starts its second
    // cycle at 10, so 15 at half of it. After 100 cycles an endless yoyo runs forwards again,
    // giving 2.5 a quarter of a second later.
    const Case cases[] = {
        {"restart mid second cycle", 3, LoopType::Restart, 1.5f, 5.0f, true, 1},
        {"restart ends on the end value", 3, LoopType::Restart, 3.0f, 10.0f, false, 3},
        {"yoyo plays back", 2, LoopType::Yoyo, 1.25f, 7.5f, true, 1},
        {"yoyo of two ends at the start", 2, LoopType::Yoyo, 2.0f, 0.0f, false, 2},
        {"incremental continues", 2, LoopType::Incremental, 1.5f, 15.0f, true, 1},
        {"incremental end", 2, LoopType::Incremental, 2.0f, 20.0f, false, 2},
        {"endless never ends", -1, LoopType::Yoyo, 100.25f, 2.5f, true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.value = 0.0f;
        int steps = 0, completes = 0;
        Tween t = TweenBox(box, 10.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; });
        Run(c.at);
        EXPECT_NEAR(box.value, c.expected, 2e-3f);
        EXPECT_EQ(t.IsActive(), c.stillActive);
        EXPECT_EQ(steps, c.steps);
        // Completion belongs to the whole tween and not to a cycle: it comes once, after the last
        // one.
        EXPECT_EQ(completes, c.stillActive ? 0 : 1);
        tweens.KillAll();
    }
}

TEST_F(TweenManagerTest, RealTimeTweensRunWhileGameTimeIsFrozen) {
    Box real;
    TweenBox(box, 10.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on the second argument of Advance, the real time; five
    // frames of 0.1 s bring it to half.
    TweenBox(real, 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);

    for (int i = 0; i < 5; ++i)
        tweens.Advance(0.0f, 0.1f);  // time scale 0

    EXPECT_EQ(box.value, 0.0f);
    EXPECT_NEAR(real.value, 5.0f, 1e-4f);
}

TEST_F(TweenManagerTest, WorldFrameUsesScaledAndRealTime) {
    World world;
    TweenManager& manager = TweenManager::Get(world);
    EXPECT_EQ(&manager, &TweenManager::Current());
    Box scaled, real;
    manager
        .To(
            &scaled, [&] { return scaled.value; }, [&](float v) { scaled.value = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    manager
        .To(
            &real, [&] { return real.value; }, [&](float v) { real.value = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);

    // Half a second of real time is then a quarter of a second of game time, hence 0.25 against
    // 0.5.
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 30; ++i)
        world.Step(1.0f / 60.0f);
    EXPECT_NEAR(scaled.value, 0.25f, 1e-3f);
    EXPECT_NEAR(real.value, 0.5f, 1e-3f);

    // Game time now stands still, so the scaled value stays at 0.25 while the real one finishes
    // its second.
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i)
        world.Step(1.0f / 60.0f);
    EXPECT_NEAR(scaled.value, 0.25f, 1e-3f);
    EXPECT_NEAR(real.value, 1.0f, 1e-3f);
}

// Starts a tween in its first Update and records what LateUpdate sees of it.
struct Starter : Component {
    float value = 0.0f;
    std::vector<float> seenInLateUpdate;
    void Update() override {
        // The empty list marks the first frame: LateUpdate adds an entry at the end of it, so
        // later updates start no further tween.
        if (seenInLateUpdate.empty())
            TweenManager::Current()
                .FromTo(this, 0.0f, 1.0f, 1.0f, [this](float v) { value = v; })
                .SetEase(Ease::Linear);
    }
    void LateUpdate() override { seenInLateUpdate.push_back(value); }
};

TEST_F(TweenManagerTest, TweenStartedInUpdateMovesBeforeLateUpdateOfTheSameFrame) {
    World world;
    // Asked for before the first step, so that the world's manager is in place when the component
    // calls Current().
    TweenManager::Get(world);
    Starter* starter = GameObject::Create("Starter")->AddComponent<Starter>();

    world.Step(0.25f);
    world.Step(0.25f);

    // A first entry of 0 would mean that tweens advance before Update, leaving a new one a frame
    // behind.
    EXPECT_EQ(starter->seenInLateUpdate, (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(TweenManagerTest, KillCompletesOnlyWhenAsked) {
    struct Case {
        bool complete;
        float expectedValue;
        int expectedCompletes;
    };
    for (const Case& c : {Case{false, 5.0f, 0}, Case{true, 10.0f, 1}}) {
        SCOPED_TRACE(c.complete ? "kill(complete)" : "kill");
        box.value = 0.0f;
        int completes = 0, kills = 0;
        Tween t = TweenBox(box, 10.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++completes; })
                      .OnKill([&] { ++kills; });
        Run(0.5f);

        t.Kill(c.complete);
        // The extra second shows that a killed tween neither moves on nor calls back again.
        Run(1.0f);

        EXPECT_NEAR(box.value, c.expectedValue, 1e-4f);
        EXPECT_EQ(completes, c.expectedCompletes);
        // OnKill runs in both cases, also when the kill completes the tween first.
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenManagerTest, KillAllDoesNotCompleteByDefault) {
    Box a, b;
    int completes = 0;
    TweenBox(a, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    TweenBox(b, 10.0f, 2.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completes; });
    Run(0.5f);

    // The result is the number of tweens killed, the endless one included.
    EXPECT_EQ(tweens.KillAll(), 2);
    Run(1.0f);

    EXPECT_NEAR(a.value, 5.0f, 1e-4f);
    // A quarter of its two-second cycle has passed: 10 · 0.25 = 2.5.
    EXPECT_NEAR(b.value, 2.5f, 1e-4f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(tweens.activeCount(), 0);

    // With completion the values jump to their ends (an endless one to its cycle's end).
    TweenBox(a, 20.0f, 1.0f).OnComplete([&] { ++completes; });
    TweenBox(b, 20.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++completes; });
    Run(0.25f);
    EXPECT_EQ(tweens.KillAll(true), 2);
    EXPECT_EQ(a.value, 20.0f);
    EXPECT_EQ(b.value, 20.0f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenManagerTest, KillByTargetLeavesOtherTargetsAlone) {
    Box other;
    TweenBox(box, 10.0f, 1.0f);
    // Still waiting for its delay when the kill comes, it must be counted and removed like a
    // running one.
    TweenBox(box, 10.0f, 1.0f).SetDelay(1.0f);
    Tween kept = TweenBox(other, 10.0f, 1.0f);

    EXPECT_TRUE(tweens.IsTweening(box));
    EXPECT_EQ(tweens.Kill(box), 2);

    EXPECT_FALSE(tweens.IsTweening(box));
    EXPECT_TRUE(kept.IsActive());
}

TEST_F(TweenManagerTest, DestroyedTargetStopsSilently) {
    auto doomed = std::make_unique<Box>();
    int calls = 0;
    // The callbacks need a plain pointer that does not keep the box alive, so that the test
    // decides when it dies.
    Box* raw = doomed.get();
    tweens
        .To(
            raw, [raw] { return raw->value; },
            [raw, &calls](float v) {
                raw->value = v;
                ++calls;
            },
            10.0f, 1.0f)
        .OnUpdate([raw] { ++raw->count; })
        .OnComplete([raw] { ++raw->count; })
        .OnKill([raw] { ++raw->count; });
    Run(0.3f);
    const int callsBefore = calls;

    doomed.reset();  // the memory is gone: any callback touching it would be caught by ASan
    Run(1.0f);

    // The setter was not called again, and the tween is gone without OnComplete or OnKill having
    // touched the box.
    EXPECT_EQ(calls, callsBefore);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenManagerTest, CallbacksMayKillAndCreateTweensMidFrame) {
    Box a, b, c;
    std::vector<std::string> log;
    Tween later;
    // Created before b, so that it takes its turn first in each frame; the expected value of b
    // depends on that order.
    Tween self = TweenBox(a, 10.0f, 1.0f).SetEase(Ease::Linear);
    self.OnUpdate([&] {
        // The value grows by 0.625 a frame and first passes 3 in the fifth, at 3.125. By then b
        // has had four turns, which leaves it at 2.5.
        if (a.value < 3.0f)
            return;
        log.push_back("a kills itself and b");
        self.Kill();
        later.Kill();
        // Enough new tweens to grow the pool while the frame walks it.
        for (int i = 0; i < 300; ++i)
            TweenBox(c, 1.0f, 1.0f).OnStart([&] { ++c.count; });
    });
    self.OnComplete([&] { log.push_back("a completed"); });
    later = TweenBox(b, 10.0f, 1.0f).SetEase(Ease::Linear);

    Run(0.3125f);
    EXPECT_EQ(log, std::vector<std::string>{"a kills itself and b"});
    EXPECT_NEAR(b.value, 2.5f, 1e-4f);  // killed before its turn in that frame
    EXPECT_EQ(c.count, 0);              // created during the frame: they start next frame

    Run(0.0625f);
    EXPECT_EQ(c.count, 300);
    // The two killed tweens have left the count, so only the new ones remain.
    EXPECT_EQ(tweens.activeCount(), 300);
    EXPECT_NEAR(a.value, 3.125f, 1e-4f);
}

TEST_F(TweenManagerTest, CompleteCallbackMayRestartItsOwnTween) {
    int completes = 0;
    Tween t = TweenBox(box, 10.0f, 1.0f).SetEase(Ease::Linear);
    // The first two completions start the tween again and the third lets it end. Three runs of one
    // second fit into the 3.5 s played below.
    t.OnComplete([&] {
        if (++completes < 3)
            t.Restart();
    });
    Run(3.5f);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(box.value, 10.0f);
}

TEST_F(TweenManagerTest, HandleToARecycledTweenIsInert) {
    Tween old = TweenBox(box, 10.0f, 1.0f);
    old.Kill();
    tweens.Advance(0.0f, 0.0f);  // the slot goes back to the pool

    Box other;
    // This tween may take the slot that the old handle still points to, which is what the calls
    // below put to the test.
    Tween fresh = TweenBox(other, 10.0f, 1.0f).SetEase(Ease::Linear);
    // Were the handle still live, the delay of 3 s would keep the other box from reaching 10
    // within the second played below.
    old.SetLoops(5).SetDelay(3.0f).OnComplete([] { FAIL() << "inert handle reached a tween"; });
    old.Pause();
    old.Kill(true);
    Run(1.0f);

    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_EQ(old.Elapsed(), 0.0f);
    // Handles to different tweens must differ even when both used the same slot.
    EXPECT_NE(old, fresh);
    EXPECT_EQ(other.value, 10.0f);
    EXPECT_EQ(Tween().IsActive(), false);  // a default handle is inert too
}

TEST_F(TweenManagerTest, PausePlayRewindRestartAndGoto) {
    Tween t = TweenBox(box, 10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Run(0.25f);
    t.Pause();
    Run(0.5f);
    EXPECT_NEAR(box.value, 2.5f, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());

    t.Play();
    Run(0.25f);
    EXPECT_NEAR(box.value, 5.0f, 1e-4f);

    // The value changes at once, without a frame, and the tween is left paused, so Play is needed
    // to go on.
    t.Goto(0.9f);
    EXPECT_NEAR(box.value, 9.0f, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());

    t.Play();
    // Only 0.1 s is left, so this runs past the end.
    Run(0.5f);
    EXPECT_TRUE(t.IsComplete());  // kept alive by SetAutoKill(false)
    EXPECT_TRUE(t.IsActive());

    // Rewinding also works on a completed tween that was kept alive, and leaves it paused at its
    // start value.
    t.Rewind();
    EXPECT_EQ(box.value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());

    t.Restart();
    Run(0.5f);
    EXPECT_NEAR(box.value, 5.0f, 1e-4f);
    // Restart counts from zero again; the time played before it is not included.
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-4f);
    EXPECT_NEAR(t.ElapsedPercentage(), 0.5f, 1e-4f);
}

TEST_F(TweenManagerTest, CurveEaseShapesTheWholeCycle) {
    const AnimationCurve pulse{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    box.value = 1.0f;
    // The curve gives the share of the way from 1 to 1.2: its peak of 1 at half time is the full
    // 1.2, and its final 0 leads back to the start.
    Tween t = TweenBox(box, 1.2f, 1.0f).SetEase(pulse);
    Run(0.5f);
    EXPECT_NEAR(box.value, 1.2f, 1e-4f);
    Run(0.5f);
    EXPECT_NEAR(box.value, 1.0f, 1e-4f);  // a pulse ends where it began
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenManagerTest, IntegerCountersRoundAndKeepLargeValuesExact) {
    std::vector<int> shown;
    // The end lies just below the int limit of 2,147,483,647. The box serves only as the target
    // here; the numbers go to the callback.
    tweens.FromTo(&box, 0, 2'000'000'000, 1.0f, [&](int v) { shown.push_back(v); })
        .SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_EQ(shown.back(), 1'000'000'000);
    Run(0.5f);
    EXPECT_EQ(shown.back(), 2'000'000'000);

    shown.clear();
    tweens.FromTo(&box, 0, 3, 1.0f, [&](int v) { shown.push_back(v); }).SetEase(Ease::Linear);
    Run(1.0f, 0.25f);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 2, 3}));  // 0.75, 1.5, 2.25, 3 rounded
}

TEST_F(TweenManagerTest, ZeroDurationAndDelayedCalls) {
    int called = 0;
    // A tween without duration still waits for the next Advance, where it sets its end value and
    // completes.
    TweenBox(box, 7.0f, 0.0f).OnComplete([&] { ++called; });
    // The calls add 1, 10 and 100, so the sum tells which of them ran.
    Tween cancelled = tweens.DelayedCall(0.5f, [&] { called += 10; });
    tweens.DelayedCall(
        0.5f, [&] { called += 100; }, true);

    tweens.Advance(0.01f, 0.01f);
    EXPECT_EQ(box.value, 7.0f);
    EXPECT_EQ(called, 1);

    cancelled.Kill();
    // Only real time passes here, enough for the call that was created with `true`. The sum is 1 +
    // 100, without the 10 of the killed one.
    tweens.Advance(0.0f, 0.6f);
    EXPECT_EQ(called, 101);
}

TEST_F(TweenManagerTest, PropertyOneLinerAndRelativeEnd) {
    box.value = 2.0f;
    // SetRelative makes 3 a distance from the start value, so the end is 2 + 3 = 5.
    tweens.ToProperty(box, &Box::Value, &Box::SetValue, 3.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetRelative();
    Run(1.0f);
    EXPECT_EQ(box.value, 5.0f);
}

TEST_F(TweenManagerTest, ClosuresAreReleasedWhenTheirTweenDiesOrTheManagerGoes) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    {
        TweenManager local;
        // The closure holds its own copy of the token, so the use count shows how many closures
        // are still stored.
        local.FromTo(&box, 0.0f, 1.0f, 1.0f, [token](float) {});
        Tween dies = local.DelayedCall(0.1f, [token] {});
        // The test gives up its own copy, leaving the two closures as the only owners.
        token.reset();
        dies.Kill();
        local.Advance(0.0f, 0.0f);  // the killed one lets go of its copy here
        // The one remaining owner is the closure of the tween that is still running.
        EXPECT_EQ(watch.use_count(), 1);
    }
    EXPECT_TRUE(watch.expired());  // the running one's, with the manager
}

TEST_F(TweenManagerTest, WarmPoolIsReusedInsteadOfGrowing) {
    // Read before any tween exists, so the space set aside at the start has to be enough
    // throughout.
    const int capacity = tweens.capacity();
    for (int frame = 0; frame < 50; ++frame) {
        // A frame of 0.1 s outlasts the 0.05 s of these tweens, so the 40 of one frame are done
        // before the next 40 come. In all, 2000 tweens pass through the same slots.
        for (int i = 0; i < 40; ++i)
            TweenBox(box, 1.0f, 0.05f);
        tweens.Advance(0.1f, 0.1f);  // each tween completes and its slot is recycled
    }
    EXPECT_EQ(tweens.capacity(), capacity);
    EXPECT_EQ(tweens.activeCount(), 0);
}

}  // namespace
}  // namespace legion::test
