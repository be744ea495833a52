/*
 * Checks the samples that reach the output, mostly by playing clips whose level at each frame is
 * known beforehand. A change made on a source gets there in two steps: Update hands it to the
 * mixing side, then Mix renders it, so a test calls Update between a change and the buffer that
 * should show it. MixFrames wraps Mix and moves playback on even where its result is dropped. The
 * last test runs Mix on a second thread while the main one changes sources, and counts finished
 * mixes to keep the two overlapping.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/audio_source.h"
#include "tests/engine/audio/audio_test_clips.h"

namespace legion::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The buffer starts at 123 so that a sample Mix leaves unwritten, or adds to instead of
// overwriting, shows up rather than passing for silence.
std::vector<float> MixFrames(AudioMixer& mixer, std::size_t frames, int channels) {
    std::vector<float> out(frames * static_cast<std::size_t>(channels), 123.0f);
    mixer.Mix(out.data(), frames, channels);
    return out;
}

// A stereo ramp: left is i * 0.001, right half of that.
std::shared_ptr<const AudioClip> StereoRamp(std::size_t frames) {
    std::vector<float> samples(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        samples[2 * i] = static_cast<float>(i) * 0.001f;
        samples[2 * i + 1] = static_cast<float>(i) * 0.0005f;
    }
    return AudioClip::Create("stereo ramp", 2, std::move(samples));
}

// A ramp turns playback position into level, so one comparison checks both position and gain. At
// pitch 2 and volume 0.5, frame 100 reads clip position 200, worth 0.2, and must come out as 0.1.
TEST(AudioMixerTest, MixesAKnownClipAtItsVolumePitchAndTheMasterVolume) {
    struct Case {
        const char* what;
        bool stereoClip;
        int outChannels;
        float volume, pitch, master;
        float left, right;  // expected output per frame of position, times 0.001
    };
    const Case cases[] = {
        {"mono as is", false, 2, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
        {"half volume, octave up", false, 2, 0.5f, 2.0f, 1.0f, 0.5f, 0.5f},
        {"octave down interpolates", false, 2, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f},
        {"odd pitch", false, 2, 0.8f, 1.37f, 1.0f, 0.8f, 0.8f},
        {"master volume", false, 2, 1.0f, 1.0f, 0.25f, 0.25f, 0.25f},
        {"mono into mono", false, 1, 0.5f, 1.0f, 1.0f, 0.5f, 0.5f},
        {"stereo keeps its sides", true, 2, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f},
        {"stereo into mono averages", true, 1, 1.0f, 1.0f, 1.0f, 0.75f, 0.75f},
    };
    for (const Case& c : cases) {
        AudioMixer mixer;
        AudioSource source(mixer);
        // 2000 frames outlast the furthest position read, 255 * 2 = 510, and the expected outputs
        // stay below 0.3, where SoftClip changes nothing.
        source.SetClip(c.stereoClip ? StereoRamp(2000) : test::RampClip("ramp", 2000));
        source.SetVolume(c.volume);
        source.SetPitch(c.pitch);
        mixer.SetMasterVolume(c.master);
        source.Play();
        mixer.Update(kFrame);

        const std::vector<float> out = MixFrames(mixer, 256, c.outChannels);

        for (std::size_t f = 0; f < 256; ++f) {
            const float position = static_cast<float>(f) * c.pitch;
            if (c.outChannels == 1) {
                ASSERT_NEAR(out[f], c.left * position * 0.001f, 2e-6f) << c.what << ", frame " << f;
            } else {
                ASSERT_NEAR(out[2 * f], c.left * position * 0.001f, 2e-6f) << c.what << ", " << f;
                ASSERT_NEAR(out[2 * f + 1], c.right * position * 0.001f, 2e-6f)
                    << c.what << ", " << f;
            }
        }
    }
}

TEST(AudioMixerTest, NothingSoundsUntilTheNextUpdatePublishesIt) {
    AudioMixer mixer;
    AudioSource source(mixer);
    source.SetClip(test::ConstantClip("tone", 1.0));

    source.Play();
    // Play has been called but not yet published, so this buffer must be all zeros. The one after
    // Update starts at the full 0.5, with no fade in.
    const std::vector<float> before = MixFrames(mixer, 64, 2);
    mixer.Update(kFrame);
    const std::vector<float> after = MixFrames(mixer, 64, 2);

    EXPECT_EQ(before, std::vector<float>(128, 0.0f));
    EXPECT_FLOAT_EQ(after[0], 0.5f);
}

// Soft clipping has to apply to the sum of the voices: 0.6 each would pass through unchanged one
// by one and add up to 1.2, beyond full scale.
TEST(AudioMixerTest, LoudSumsBendSmoothlyBelowFullScale) {
    AudioMixer mixer;
    AudioSource a(mixer), b(mixer);
    for (AudioSource* s : {&a, &b}) {
        s->SetClip(test::ConstantClip("loud", 1.0, 0.6f));
        s->Play();
    }
    mixer.Update(kFrame);

    const std::vector<float> out = MixFrames(mixer, 16, 2);

    EXPECT_FLOAT_EQ(out[0], AudioMixer::SoftClip(1.2f));
    EXPECT_GT(out[0], 0.9f);
    EXPECT_LT(out[0], 1.0f);
}

TEST(AudioMixerTest, SoftClipIsTheIdentityBelowTheKneeAndNeverExceedsFullScale) {
    struct Case {
        float in, low, high;
    };
    // Rows with equal bounds demand the input back exactly. The others fix only a band, which
    // leaves the shape of the curve above the knee free to change.
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f},   {0.5f, 0.5f, 0.5f},     {-0.75f, -0.75f, -0.75f},
        {0.8f, 0.79f, 0.8f},  {1.0f, 0.93f, 0.99f},   {-1.0f, -0.99f, -0.93f},
        {4.0f, 0.999f, 1.0f}, {100.0f, 0.999f, 1.0f},
    };
    for (const Case& c : cases) {
        const float out = AudioMixer::SoftClip(c.in);

        EXPECT_GE(out, c.low) << c.in;
        EXPECT_LE(out, c.high) << c.in;
        EXPECT_LE(std::fabs(out), 1.0f) << c.in;
    }
    for (float x = 0.0f; x < 3.0f; x += 0.01f) {
        ASSERT_LE(AudioMixer::SoftClip(x), AudioMixer::SoftClip(x + 0.01f)) << "rises at " << x;
    }
}

// Both clip ends fall inside a single buffer, so Mix has to handle them itself with no Update in
// between. The 250 looped frames make two and a half laps, and frame 100 must read the clip's
// first sample again.
TEST(AudioMixerTest, OneShotFallsSilentAtItsEndAndALoopCarriesOn) {
    AudioMixer mixer;
    AudioSource once(mixer), looped(mixer);
    once.SetClip(test::RampClip("once", 100));
    looped.SetClip(test::RampClip("looped", 100));
    looped.SetLoop(true);
    once.Play();
    mixer.Update(kFrame);

    const std::vector<float> first = MixFrames(mixer, 250, 1);
    // Stopped here so that the second buffer holds the loop alone.
    once.Stop();
    looped.Play();
    mixer.Update(kFrame);
    const std::vector<float> second = MixFrames(mixer, 250, 1);

    EXPECT_NEAR(first[99], 0.099f, 1e-6f);
    for (std::size_t f = 100; f < 250; ++f)
        ASSERT_EQ(first[f], 0.0f) << f;
    for (std::size_t f = 0; f < 250; ++f) {
        ASSERT_NEAR(second[f], static_cast<float>(f % 100) * 0.001f, 1e-6f) << f;
    }
}

TEST(AudioMixerTest, PausedVoiceIsSilentAndResumesWhereItStopped) {
    AudioMixer mixer;
    AudioSource source(mixer);
    source.SetClip(test::RampClip("ramp", 1000));
    source.Play();
    mixer.Update(kFrame);
    MixFrames(mixer, 100, 1);

    source.Pause();
    mixer.Update(kFrame);
    const std::vector<float> paused = MixFrames(mixer, 100, 1);
    source.UnPause();
    mixer.Update(kFrame);
    const std::vector<float> resumed = MixFrames(mixer, 10, 1);

    EXPECT_EQ(paused, std::vector<float>(100, 0.0f));
    // Frames 0 to 99 were mixed before the pause and the silent buffer used up none, so the output
    // goes on at 100 * 0.001 = 0.1.
    EXPECT_NEAR(resumed[0], 0.100f, 1e-6f);
    EXPECT_NEAR(resumed[9], 0.109f, 1e-6f);
}

// The new gain is reached by the buffer's last frame, so a muted voice must still be mixed for one
// more buffer before it is silent. Dropping from 0.5 to 0 at once would be heard as a click.
TEST(AudioMixerTest, VolumeChangeGlidesOverOneBufferInsteadOfJumping) {
    AudioMixer mixer;
    AudioSource source(mixer);
    source.SetClip(test::ConstantClip("tone", 1.0, 0.5f));
    source.Play();
    mixer.Update(kFrame);
    MixFrames(mixer, 64, 1);

    source.SetVolume(0.0f);
    mixer.Update(kFrame);
    const std::vector<float> fading = MixFrames(mixer, 64, 1);
    const std::vector<float> after = MixFrames(mixer, 8, 1);

    EXPECT_GT(fading[0], 0.45f);
    for (std::size_t f = 1; f < 64; ++f)
        ASSERT_LT(fading[f], fading[f - 1]) << f;
    EXPECT_NEAR(fading[63], 0.0f, 1e-6f);
    EXPECT_EQ(after, std::vector<float>(8, 0.0f));
}

TEST(AudioMixerTest, PlayAgainRestartsTheOutputFromTheClipStart) {
    AudioMixer mixer;
    AudioSource source(mixer);
    source.SetClip(test::RampClip("ramp", 1000));
    source.Play();
    mixer.Update(kFrame);
    MixFrames(mixer, 300, 1);

    // Without a restart the output would go on from frame 300, at 0.3, so Play on a source that
    // already sounds has to reach the voice as a new start.
    source.Play();
    mixer.Update(kFrame);
    const std::vector<float> out = MixFrames(mixer, 4, 1);

    EXPECT_NEAR(out[0], 0.0f, 1e-6f);
    EXPECT_NEAR(out[3], 0.003f, 1e-6f);
}

TEST(AudioMixerTest, FinishedOneShotFreesItsVoice) {
    AudioMixer mixer;
    AudioSource source(mixer);
    source.SetClip(test::ConstantClip("short", 0.1));

    source.Play();
    mixer.Update(kFrame);
    const int whilePlaying = mixer.activeVoiceCount();
    // The first Update only starts the clip; these six add up to its 0.1 s. No Mix runs meanwhile,
    // so the voice is freed by the time given to Update, not by how far the output got.
    for (int i = 0; i < 6; ++i)
        mixer.Update(kFrame);  // 0.1 s

    EXPECT_EQ(whilePlaying, 1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(mixer.activeVoiceCount(), 0);
    EXPECT_EQ(MixFrames(mixer, 32, 2), std::vector<float>(64, 0.0f));
}

// All 64 voices go to sources that started earlier, so the late one is left without sound. The
// expected sums are 0.064 and then 0.063 + 0.25 = 0.313, low enough for SoftClip to leave them
// alone.
TEST(AudioMixerTest, SourceBeyondTheVoiceLimitJoinsWhenAVoiceFrees) {
    AudioMixer mixer;
    std::vector<std::unique_ptr<AudioSource>> crowd;
    const auto tone = test::ConstantClip("tone", 2.0, 0.001f);
    for (int i = 0; i < AudioMixer::kMaxVoices; ++i) {
        crowd.push_back(std::make_unique<AudioSource>(mixer));
        crowd.back()->SetClip(tone);
        crowd.back()->Play();
    }
    AudioSource late(mixer);
    late.SetClip(test::ConstantClip("late", 2.0, 0.25f));
    late.Play();
    mixer.Update(kFrame);
    const float withoutLate = MixFrames(mixer, 1, 1)[0];

    crowd.front()->Stop();
    mixer.Update(kFrame);
    const float withLate = MixFrames(mixer, 1, 1)[0];

    EXPECT_TRUE(late.isPlaying());
    EXPECT_NEAR(withoutLate, 64 * 0.001f, 1e-5f);
    EXPECT_NEAR(withLate, 63 * 0.001f + 0.25f, 1e-5f);
    EXPECT_EQ(mixer.activeVoiceCount(), AudioMixer::kMaxVoices);
}

TEST(AudioMixerTest, DestroyedSourceStopsSounding) {
    AudioMixer mixer;
    auto source = std::make_unique<AudioSource>(mixer);
    source->SetClip(test::ConstantClip("tone", 1.0));
    source->Play();
    mixer.Update(kFrame);

    // Destruction alone, with no Stop before it, must have removed both the source and its voice
    // by the next Update.
    source.reset();
    mixer.Update(kFrame);

    EXPECT_EQ(mixer.sourceCount(), 0u);
    EXPECT_EQ(mixer.activeVoiceCount(), 0);
    EXPECT_EQ(MixFrames(mixer, 16, 2), std::vector<float>(32, 0.0f));
}

// The audio callback's thread against a main thread that keeps starting, stopping and dropping
// clips: a clip must never be freed while Mix may read it (run under the sanitizers to see it).
// However the two threads are scheduled, the churn waits for the callback to have mixed again
// every few frames, so that mixing overlaps all of it rather than whatever the scheduler allows.
TEST(AudioMixerTest, MixOnAnotherThreadWhileTheMainThreadChurnsClips) {
    constexpr int kFrames = 3000;
    constexpr int kFramesPerMix = 10;                     // churn frames between two waits
    constexpr auto kMixBound = std::chrono::seconds(30);  // a stalled callback, not a slow one
    AudioMixer mixer;
    std::vector<std::unique_ptr<AudioSource>> sources;
    for (int i = 0; i < 8; ++i)
        sources.push_back(std::make_unique<AudioSource>(mixer));
    std::atomic<bool> outOfRange{false};
    std::atomic<std::uint64_t> mixes{0};
    // Joined when it goes out of scope, before the mixer and the sources, also on a failed check.
    std::jthread callback([&](std::stop_token stop) {
        std::vector<float> out(512 * 2);
        while (!stop.stop_requested()) {
            mixer.Mix(out.data(), 512, 2);
            for (float v : out) {
                if (!(std::fabs(v) <= 1.0f))
                    outOfRange = true;  // NaN fails too
            }
            mixes.fetch_add(1);
        }
    });
    // True once the callback has finished a mix that began after this call.
    auto mixedAgain = [&] {
        const std::uint64_t seen = mixes.load();
        const auto deadline = std::chrono::steady_clock::now() + kMixBound;
        // One mix may be under way when the count is read; it brings seen + 1 but began too early.
        // Only the next one, seen + 2, surely started after the call.
        while (mixes.load() < seen + 2) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::yield();
        }
        return true;
    };

    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame % kFramesPerMix == 0) {
            ASSERT_TRUE(mixedAgain()) << "the callback thread stalled at frame " << frame;
        }
        AudioSource& s = *sources[static_cast<std::size_t>(frame) % sources.size()];
        // A fresh clip every time: the old one has no owner left but the mixer's snapshots.
        s.SetClip(test::ConstantClip("churn", 0.05 + 0.001 * (frame % 7), 0.3f));
        s.SetLoop(frame % 3 == 0);
        s.SetPitch(0.5f + 0.25f * static_cast<float>(frame % 5));
        if (frame % 4 == 0) {
            s.PlayDelayed(0.02);
        } else {
            s.Play();
        }
        if (frame % 11 == 0)
            sources[(static_cast<std::size_t>(frame) + 3) % sources.size()]->Stop();
        mixer.Update(kFrame);
    }
    // The sources go while the callback is still running, so their last clips too are dropped
    // alongside a live Mix.
    sources.clear();
    mixer.Update(kFrame);
    ASSERT_TRUE(mixedAgain()) << "the callback thread stalled after the sources went";
    callback.request_stop();
    // Joined before the counters are read, so that no mix can slip in between reading framesMixed
    // and mixes.
    callback.join();

    EXPECT_FALSE(outOfRange.load());
    // A loose floor: the loop waits 300 times, and each wait sees at least two mixes finish.
    EXPECT_GE(mixes.load(), static_cast<std::uint64_t>(kFrames / kFramesPerMix));
    // Only the callback calls Mix here, 512 frames at a time, so the mixer's total must match
    // exactly.
    EXPECT_EQ(mixer.framesMixed(), mixes.load() * 512);
}

}  // namespace
}  // namespace legion::test
