// Sequences: timeline placement, chained start values, callbacks in order, loops and kills.
#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tween_manager.h"

namespace legion::test {
namespace {

struct Box : Object {
    float value = 0.0f;
};

class SequenceTest : public ::testing::Test {
  protected:
    // Frames of 1/16 s add up exactly in a float. The small margin keeps rounding in `seconds`
    // from adding a frame: 0.5 s gives eight.
    void Run(float seconds, float dt = 0.0625f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            tweens.Advance(dt, dt);
    }
    // Linear easing makes the expected values simple proportions of the elapsed time. The closures
    // hold the box's address, so the box must stay in place while the tween lives.
    Tween Linear(Box& b, float end, float duration) {
        return tweens
            .To(
                &b, [p = &b] { return p->value; }, [p = &b](float v) { p->value = v; }, end,
                duration)
            .SetEase(Ease::Linear);
    }

    TweenManager tweens;
    Box a, b, c;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnTheTimeline) {
    // a: 0..1 s, b joins a: 0..0.5 s, c after both: 1..2 s, then c again inserted at 2.5 s.
    Sequence s = tweens.CreateSequence()
                     .Append(Linear(a, 10.0f, 1.0f))
                     .Join(Linear(b, 10.0f, 0.5f))
                     .Append(Linear(c, 10.0f, 1.0f))
                     .Insert(2.5f, Linear(c, 0.0f, 0.5f));
    // The length is the latest end of a child: 2.5 + 0.5 = 3, even though the appended part stops
    // at 2.
    EXPECT_EQ(s.Duration(), 3.0f);

    struct Check {
        float at, a, b, c;
    };
    // At 2.25 s nothing plays, so c holds its 10; at 2.75 s the inserted tween has taken it half
    // of the way back to 0.
    const Check checks[] = {{0.25f, 2.5f, 5.0f, 0.0f},
                            {0.75f, 7.5f, 10.0f, 0.0f},
                            {1.5f, 10.0f, 10.0f, 5.0f},
                            {2.25f, 10.0f, 10.0f, 10.0f},
                            {2.75f, 10.0f, 10.0f, 5.0f}};
    float now = 0.0f;
    for (const Check& k : checks) {
        SCOPED_TRACE(k.at);
        // Run takes a span and not a point in time, so only the time since the previous check is
        // played.
        Run(k.at - now);
        now = k.at;
        EXPECT_NEAR(a.value, k.a, 1e-4f);
        EXPECT_NEAR(b.value, k.b, 1e-4f);
        EXPECT_NEAR(c.value, k.c, 1e-4f);
    }
}

TEST_F(SequenceTest, AppendedTweenStartsWhereThePreviousOneLeft) {
    tweens.CreateSequence()
        .Append(Linear(a, 10.0f, 1.0f))
        .AppendInterval(0.5f)
        .Append(Linear(a, 20.0f, 1.0f));  // reads its start (10) only when reached
    // One second of the first tween, half a second of pause and half of the last tween: 10 + 0.5 ·
    // (20 − 10) = 15.
    Run(2.0f);
    EXPECT_NEAR(a.value, 15.0f, 1e-4f);
}

TEST_F(SequenceTest, CallbacksRunInTimelineOrderOncePerCycle) {
    Sequence s = tweens.CreateSequence();
    // The callback for 0.25 s is added after the tween that ends at 0.5 s, yet runs before that
    // tween is done: position on the timeline decides, not the order of the calls. At 0.5 s the
    // child's own completion comes before the callback appended behind it.
    s.AppendCallback([&] { log.push_back("start"); })
        .Append(Linear(a, 1.0f, 0.5f).OnComplete([&] { log.push_back("a done"); }))
        .InsertCallback(0.25f, [&] { log.push_back("quarter"); })
        .AppendCallback([&] { log.push_back("end"); })
        .SetLoops(2)
        .OnStepComplete([&] { log.push_back("cycle"); })
        .OnComplete([&] { log.push_back("complete"); });

    // Two cycles of 0.5 s are over after one second; the rest shows that nothing fires again.
    Run(1.5f);

    const std::vector<std::string> once = {"start", "quarter", "a done", "end", "cycle"};
    std::vector<std::string> expected = once;
    expected.insert(expected.end(), once.begin(), once.end());
    expected.push_back("complete");
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackToTheStart) {
    a.value = 0.0f;
    tweens.CreateSequence()
        .Append(Linear(a, 10.0f, 1.0f))
        .Append(Linear(b, 10.0f, 1.0f))
        .SetLoops(2, LoopType::Yoyo);
    Run(2.5f);  // forwards to 2 s, then back half a second
    // Played backwards, b unwinds first, from 10 to 5, while a still holds its end value.
    EXPECT_NEAR(a.value, 10.0f, 1e-4f);
    EXPECT_NEAR(b.value, 5.0f, 1e-4f);
    Run(1.5f);
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_EQ(b.value, 0.0f);
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsTweensAndCompletingRunsThemAll) {
    Tween first = Linear(a, 10.0f, 1.0f);
    // After half a second this tween has not begun, so its callback can only come from the
    // completing kill.
    Tween second = Linear(b, 10.0f, 1.0f).OnComplete([&] { log.push_back("b done"); });
    Sequence s = tweens.CreateSequence().Append(first).Append(second);
    Run(0.5f);

    s.Kill(true);

    EXPECT_EQ(a.value, 10.0f);
    EXPECT_EQ(b.value, 10.0f);
    EXPECT_EQ(log, std::vector<std::string>{"b done"});
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(SequenceTest, ChildrenAreDrivenOnlyByTheirSequence) {
    Tween child = Linear(a, 10.0f, 1.0f);
    Sequence s = tweens.CreateSequence().AppendInterval(1.0f).Append(child);
    Sequence other = tweens.CreateSequence().Append(child);  // already taken: ignored
    EXPECT_EQ(other.Duration(), 0.0f);

    child.Complete();  // the sequence decides, not the child
    // The interval takes the first second, leaving half a second for the child, which therefore
    // stands at 5. Had Complete reached it, the value would be 10.
    Run(1.5f);
    EXPECT_NEAR(a.value, 5.0f, 1e-4f);

    s.Pause();
    Run(1.0f);
    EXPECT_NEAR(a.value, 5.0f, 1e-4f);
    s.Append(Linear(b, 1.0f, 1.0f));  // a started sequence takes no more
    // One second of interval and one of the child; an accepted third part would have made it 3.
    EXPECT_EQ(s.Duration(), 2.0f);
}

}  // namespace
}  // namespace legion::test
