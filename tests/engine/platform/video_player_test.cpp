/*
 * Drives a VideoPlayer by hand: a clip is set, Play starts it, and Update advances its clock by
 * the seconds given, so no real time passes. The end of a clip is announced through onClipEnded
 * from within Update. The tests follow the time, the playing state and the number of
 * announcements.
 */
#include "engine/platform/video_player.h"

#include <gtest/gtest.h>

namespace legion::test {
namespace {

TEST(VideoPlayer, PlaysForTheAuthoredLengthThenStopsAndFiresOnce) {
    VideoPlayer player;
    player.SetClip(VideoClip{"intro", 1.0});
    int ended = 0;
    player.onClipEnded = [&](VideoPlayer&) { ++ended; };

    player.Play();
    // 59 steps of 1/60 s add up to about 0.983 s, just short of the end. The next step adds 1e-9
    // so that rounding in the sum cannot leave it below 1.0.
    for (int frame = 0; frame < 59; ++frame)
        player.Update(1.0 / 60.0);
    const bool playingBeforeEnd = player.IsPlaying();
    player.Update(1.0 / 60.0 + 1e-9);
    // The clip has ended, so this step may neither announce it again nor move the time past 1.0.
    player.Update(1.0);

    EXPECT_TRUE(playingBeforeEnd);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.Time(), 1.0);
}

TEST(VideoPlayer, LoopingCarriesTheOvershootAndFiresEachPass) {
    VideoPlayer player;
    player.SetClip(VideoClip{"loop", 2.0});
    player.isLooping = true;
    int ended = 0;
    player.onClipEnded = [&](VideoPlayer&) { ++ended; };

    player.Play();
    // 2.5 s passes the end at 2.0 and leaves 0.5. The two steps after it give 1.5 and then 2.5,
    // which wraps to 0.5 with the second announcement.
    player.Update(2.5);
    player.Update(1.0);
    player.Update(1.0);

    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.Time(), 0.5);
}

TEST(VideoPlayer, CallbackMayRestartAndStopResets) {
    VideoPlayer player;
    player.SetClip(VideoClip{"ad", 0.5});
    int ended = 0;
    player.onClipEnded = [&](VideoPlayer& p) {
        // The restart happens inside Update, which must not overwrite the playing state set here
        // once the callback returns.
        if (++ended == 1)
            p.Play();  // play once more from the start
    };

    player.Play();
    player.Update(0.6);
    const bool replaying = player.IsPlaying();
    player.Update(0.6);
    // A negative step on a stopped player changes nothing and announces nothing.
    player.Update(-1);

    EXPECT_TRUE(replaying);
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(player.IsPlaying());

    player.Play();
    player.Update(0.2);
    player.Stop();
    EXPECT_EQ(player.Time(), 0.0);
    EXPECT_FALSE(player.IsPlaying());
}

TEST(VideoPlayer, ZeroOrInvalidLengthEndsOnTheNextUpdate) {
    VideoPlayer player;
    // SetClip stores a negative length as 0, so even the zero step below reaches the end.
    player.SetClip(VideoClip{"broken", -3.0});
    int ended = 0;
    player.onClipEnded = [&](VideoPlayer&) { ++ended; };

    player.Play();
    player.Update(0.0);

    EXPECT_EQ(player.Clip().lengthSeconds, 0.0);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace legion::test
