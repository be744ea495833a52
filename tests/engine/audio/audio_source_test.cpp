/*
 * Checks what a source reports about itself: position, delay, pause, clip and clamped settings.
 * Time moves only through the mixer's Update, which Frames calls in steps of 1/60 s; no samples
 * are mixed. The update that follows Play or PlayDelayed marks the start and adds no time, so many
 * tests run one update more than the time they measure.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/audio/audio_mixer.h"
#include "tests/engine/audio/audio_test_clips.h"

namespace legion::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;  // the headless real-time step

// GoogleTest builds a new fixture for each test. A source made inside a test body is destroyed
// before the fixture's mixer, so the opposite order needs the separate test at the end.
class AudioSourceTest : public ::testing::Test {
  protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            mixer.Update(kFrame);
    }

    AudioMixer mixer;
    // At pitch 1 this clip lasts 60 updates and the next one 15.
    std::shared_ptr<const AudioClip> second = test::ConstantClip("second", 1.0);
    std::shared_ptr<const AudioClip> quarter = test::ConstantClip("quarter", 0.25);
};

// Each update after the starting one adds 1/60 s times the pitch. Twelve of them at pitch 2 give
// 0.4 s, still inside the one second clip.
TEST_F(AudioSourceTest, PlayStartsFromZeroAndAdvancesByPitchTimesRealTime) {
    for (const float pitch : {1.0f, 0.5f, 2.0f}) {
        AudioSource source(mixer);
        source.SetClip(second);
        source.SetPitch(pitch);

        source.Play();
        Frames(1);  // the frame in which Play was called
        const double atStart = source.time();
        Frames(12);

        EXPECT_EQ(atStart, 0.0) << "pitch " << pitch;
        EXPECT_NEAR(source.time(), 12 * kFrame * pitch, 1e-9) << "pitch " << pitch;
        EXPECT_TRUE(source.isPlaying());
        EXPECT_TRUE(source.isAudible());
    }
}

// The 0.5 s delay takes 30 counted updates. Were it scaled by the pitch of 2, the source would
// already sound after 15.
TEST_F(AudioSourceTest, DelayCountsRealSecondsWhateverThePitch) {
    AudioSource source(mixer);
    source.SetClip(second);
    source.SetPitch(2.0f);

    source.PlayDelayed(0.5);
    Frames(1);
    Frames(29);
    const bool waitingAfter29 = source.isWaiting();
    const bool audibleAfter29 = source.isAudible();
    Frames(1);

    EXPECT_TRUE(waitingAfter29);
    EXPECT_FALSE(audibleAfter29);
    EXPECT_FALSE(source.isWaiting());
    EXPECT_TRUE(source.isAudible());
    EXPECT_NEAR(source.time(), 0.0, 1e-9);
}

TEST_F(AudioSourceTest, TimePastTheEndOfADelayIsAlreadyPlayingTime) {
    AudioSource source(mixer);
    source.SetClip(second);

    source.PlayDelayed(0.51);
    Frames(1 + 31);  // 31/60 s = 0.5167 s after the update that saw the call

    EXPECT_TRUE(source.isAudible());
    // The delay runs out partway through the last update and the remainder goes to the position:
    // 0.5167 - 0.51 = 0.0067 s.
    EXPECT_NEAR(source.time(), 31 * kFrame - 0.51, 1e-9);
}

TEST_F(AudioSourceTest, WaitingSourceCountsAsPlaying) {
    AudioSource source(mixer);
    source.SetClip(second);

    source.PlayDelayed(2.0);
    Frames(10);

    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(source.isWaiting());
    EXPECT_NEAR(source.delayRemaining(), 2.0 - 9 * kFrame, 1e-9);
    EXPECT_EQ(mixer.activeVoiceCount(), 0) << "nothing sounds while waiting";
}

// The seven updates leave a position of 0.1 s and a delay of 0.4 s, which must then hold to the
// last bit, hence EXPECT_EQ on doubles. After UnPause the first update counts at once, unlike the
// one after Play, so six updates move both by 0.1 s.
TEST_F(AudioSourceTest, PauseHoldsPositionAndDelayUntilUnPause) {
    AudioSource playing(mixer);
    playing.SetClip(second);
    playing.Play();
    AudioSource waiting(mixer);
    waiting.SetClip(second);
    waiting.PlayDelayed(0.5);
    Frames(7);
    const double heldTime = playing.time();
    const double heldDelay = waiting.delayRemaining();

    playing.Pause();
    waiting.Pause();
    Frames(30);

    EXPECT_FALSE(playing.isPlaying());
    EXPECT_TRUE(playing.isPaused());
    EXPECT_EQ(playing.time(), heldTime);
    EXPECT_FALSE(waiting.isPlaying());
    EXPECT_EQ(waiting.delayRemaining(), heldDelay);

    playing.UnPause();
    waiting.UnPause();
    Frames(6);

    EXPECT_TRUE(playing.isPlaying());
    EXPECT_FALSE(playing.isPaused());
    EXPECT_NEAR(playing.time(), heldTime + 6 * kFrame, 1e-9);
    EXPECT_NEAR(waiting.delayRemaining(), heldDelay - 6 * kFrame, 1e-9);
}

TEST_F(AudioSourceTest, PauseAndUnPauseOfAStoppedSourceChangeNothing) {
    AudioSource source(mixer);
    source.SetClip(second);

    source.Pause();
    const bool pausedWhileStopped = source.isPaused();
    source.UnPause();
    Frames(5);

    EXPECT_FALSE(pausedWhileStopped);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
}

TEST_F(AudioSourceTest, OneShotStopsAtItsEndWhileALoopWrapsAround) {
    struct Case {
        bool loop;
        int frames;  // after the starting frame
        bool playing;
        double time;
    };
    // Twenty updates of a loop last 0.3333 s, which is 0.3333 - 0.25 = 0.0833 s into the second
    // lap.
    const Case cases[] = {
        {false, 14, true, 14 * kFrame},  // 0.2333 s of 0.25 s
        {false, 15, false, 0.0},         // reached the end: stopped and rewound
        {true, 15, true, 0.0},           // exactly one lap
        {true, 20, true, 20 * kFrame - 0.25},
    };
    for (const Case& c : cases) {
        AudioSource source(mixer);
        source.SetClip(quarter);
        source.SetLoop(c.loop);

        source.Play();
        Frames(1 + c.frames);

        EXPECT_EQ(source.isPlaying(), c.playing) << "loop " << c.loop << ", " << c.frames;
        EXPECT_NEAR(source.time(), c.time, 1e-9) << "loop " << c.loop << ", " << c.frames;
    }
}

TEST_F(AudioSourceTest, PlayAgainRestartsAndStopForgetsEverything) {
    AudioSource source(mixer);
    source.SetClip(second);
    source.Play();
    Frames(20);

    source.Play();
    Frames(1);
    const double afterRestart = source.time();
    source.PlayDelayed(3.0);
    source.Pause();
    source.Stop();
    Frames(5);

    EXPECT_EQ(afterRestart, 0.0);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
    EXPECT_FALSE(source.isWaiting());
    EXPECT_EQ(source.time(), 0.0);
    // Counts starts: two Play calls and one PlayDelayed. Stop does not reset it.
    EXPECT_EQ(source.playCount(), 3u);
}

TEST_F(AudioSourceTest, ADifferentClipStopsTheSourceButTheSameClipLeavesItPlaying) {
    AudioSource source(mixer);
    source.SetClip(second);
    source.SetLoop(true);
    source.Play();
    Frames(10);

    source.SetClip(second);
    source.SetVolume(0.0f);  // a muted loop keeps its place, silently
    Frames(1);
    const bool stillPlaying = source.isPlaying();
    const bool audibleWhenMuted = source.isAudible();
    // A different clip stops the source within the call itself; the checks below run without
    // another Update.
    source.SetClip(quarter);

    EXPECT_TRUE(stillPlaying);
    EXPECT_FALSE(audibleWhenMuted);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.clipName(), "quarter");
}

TEST_F(AudioSourceTest, VolumeAndPitchAreClampedToTheirRanges) {
    struct Case {
        float given, volume, pitch;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A negative pitch becomes 0 rather than playing backwards. NaN needs handling of its own,
    // because every ordered comparison with it is false and a plain clamp would let it through.
    const Case cases[] = {
        {-1.0f, 0.0f, 0.0f}, {0.25f, 0.25f, 0.25f},
        {2.0f, 1.0f, 2.0f},  {9.0f, 1.0f, AudioSource::kMaxPitch},
        {nan, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        AudioSource source(mixer);

        source.SetVolume(c.given);
        source.SetPitch(c.given);

        EXPECT_EQ(source.volume(), c.volume) << c.given;
        EXPECT_EQ(source.pitch(), c.pitch) << c.given;
    }
}

TEST_F(AudioSourceTest, PitchZeroHoldsThePlaceSilently) {
    AudioSource source(mixer);
    source.SetClip(quarter);
    source.SetPitch(0.0f);

    source.Play();
    // 100 updates are 1.67 s, over six times the clip's length at pitch 1, yet the source must not
    // reach an end.
    Frames(100);

    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(source.isAudible());
    EXPECT_EQ(source.time(), 0.0);
}

TEST_F(AudioSourceTest, PlayWithoutAClipDoesNothing) {
    AudioSource source(mixer);

    source.Play();
    // With no clip, neither call may leave a delay pending or count as a start.
    source.PlayDelayed(1.0);
    Frames(2);

    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.clipName(), "");
    EXPECT_EQ(source.playCount(), 0u);
}

TEST_F(AudioSourceTest, MixerShowsWhatIsPlayingEvenAfterAShortSoundEnded) {
    AudioSource music(mixer);
    music.SetClip(second);
    music.SetLoop(true);
    music.SetVolume(0.4f);
    AudioSource click(mixer);
    click.SetClip(test::ConstantClip("click", 0.03));

    music.Play();
    click.Play();
    // Four counted updates make 0.067 s, so the 0.03 s click is over, and only its play count
    // still shows that it ran.
    Frames(5);

    ASSERT_EQ(mixer.sourceCount(), 2u);
    const AudioSource* found = mixer.FindPlaying("second");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->volume(), 0.4f);
    EXPECT_TRUE(found->loop());
    EXPECT_EQ(mixer.FindPlaying("click"), nullptr);
    EXPECT_EQ(click.playCount(), 1u);
}

// Both objects are on the heap so that the mixer can go first. From then on the source's calls
// have to work on its own state alone, and Play must report playing with no Update to follow.
TEST(AudioSourceLifetime, SourceOutlivingItsMixerKeepsItsStateAndStaysSafe) {
    auto mixer = std::make_unique<AudioMixer>();
    auto source = std::make_unique<AudioSource>(*mixer);
    source->SetClip(test::ConstantClip("tone", 1.0));
    source->Play();
    mixer->Update(kFrame);

    mixer.reset();
    source->Pause();
    source->UnPause();
    source->Stop();
    source->Play();

    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clipName(), "tone");
    source.reset();  // must not touch the dead mixer
}

}  // namespace
}  // namespace legion::test
