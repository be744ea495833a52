/*
 * Drives SdkScheduler and FullScreenAdPlayer by hand: time passes only through Advance, so the
 * results do not depend on the machine's speed. The scheduler tests post callbacks with After and
 * check when they run, while the player tests Start an ad and read what Advance and Close report.
 */
#include "sdk/sdk_scheduler.h"

#include <gtest/gtest.h>

#include <string>

#include "sdk/full_screen_ad_player.h"

namespace legion::test {
namespace {

TEST(SdkScheduler, RunsTasksInDueOrderAndNeverInsideTheCallThatPostedThem) {
    SdkScheduler scheduler;
    std::string order;

    scheduler.After(0.5, [&] { order += "b"; });
    scheduler.After(0, [&] { order += "a"; });
    scheduler.After(0.5, [&] { order += "c"; });
    EXPECT_EQ(order, "");

    scheduler.Advance(0.5);
    // The zero delay comes first although it was posted second; b and c tie at 0.5 and keep their
    // posting order.
    EXPECT_EQ(order, "abc");
}

TEST(SdkScheduler, SixtyFramesReachATaskDueAfterOneSecond) {
    SdkScheduler scheduler;
    bool ran = false;
    scheduler.After(1.0, [&] { ran = true; });

    // 59 steps make about 0.983 s. Sixty rounded steps of 1/60 need not add up to exactly 1.0, so
    // the due check has to tolerate that error.
    for (int i = 0; i < 59; ++i)
        scheduler.Advance(1.0 / 60);
    EXPECT_FALSE(ran);
    scheduler.Advance(1.0 / 60);

    EXPECT_TRUE(ran);
}

TEST(SdkScheduler, TaskPostedByATaskWaitsForTheNextFrame) {
    SdkScheduler scheduler;
    int runs = 0;
    // Captured by reference so that the task can post itself again. If Advance also ran tasks
    // posted during its own pass, this one would never let it return.
    std::function<void()> again = [&] {
        ++runs;
        scheduler.After(0, again);
    };
    scheduler.After(0, again);

    scheduler.Advance(0.1);
    EXPECT_EQ(runs, 1);
    scheduler.Advance(0.1);

    EXPECT_EQ(runs, 2);
}

TEST(FullScreenAdPlayer, UserClosingEarlyLeavesBeforePlayingThrough) {
    FullScreenAdPlayer player;
    player.Start({}, {.durationSeconds = 5,
                      .closeButtonAfterSeconds = 1,
                      .userClosesAfterSeconds = 2,
                      .autoClose = true});

    auto first = player.Advance(1.5);
    EXPECT_TRUE(player.view().closeAvailable);
    EXPECT_DOUBLE_EQ(player.view().secondsLeft, 3.5);
    // 1.5 + 0.5 reaches the user's close at 2 s, well short of the 5 s duration.
    auto second = player.Advance(0.5);

    EXPECT_FALSE(first.closed);
    EXPECT_TRUE(second.closed);
    EXPECT_FALSE(second.playedThrough);
    EXPECT_FALSE(player.showing());
}

TEST(FullScreenAdPlayer, CloseIsRefusedUntilTheButtonAppearsAndWaitsForItWithoutAutoClose) {
    FullScreenAdPlayer player;
    player.Start({}, {.durationSeconds = 2,
                      .closeButtonAfterSeconds = 1,
                      .userClosesAfterSeconds = -1,
                      .autoClose = false});

    player.Advance(0.5);
    EXPECT_FALSE(player.Close());
    // 0.5 + 2 passes the 2 s duration, but without autoClose the ad stays up until Close is
    // called.
    auto end = player.Advance(2);
    EXPECT_TRUE(end.playedThrough);
    EXPECT_FALSE(end.closed);
    EXPECT_TRUE(player.showing());

    EXPECT_TRUE(player.Close());
    EXPECT_FALSE(player.showing());
}

}  // namespace
}  // namespace legion::test
