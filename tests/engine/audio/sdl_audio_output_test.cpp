/*
 * Opens the SDL output on a playing AudioMixer, once with a driver that works and once with a name
 * that no driver has. The driver is chosen through SDL_AUDIODRIVER, which has to be set before
 * Open.
 */
#include "engine/platform/sdl/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "tests/engine/audio/audio_test_clips.h"

namespace legion::test {
namespace {

TEST(SdlAudioOutputTest, DeviceCallbackPullsFromTheMixer) {
    // SDL's dummy driver runs the real callback thread without any sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioMixer mixer;
    AudioSource source(mixer);
    source.SetClip(test::ConstantClip("tone", 1.0, 0.3f));
    source.Play();
    mixer.Update(1.0 / 60.0);
    std::string error;

    auto output = SdlAudioOutput::Open(mixer, error);
    ASSERT_NE(output, nullptr) << error;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The callback runs on a thread of its own, so poll for its first frames; the deadline turns a
    // silent device into a failed check instead of an endless loop.
    while (mixer.framesMixed() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    output.reset();

    EXPECT_GT(mixer.framesMixed(), 0u);
    EXPECT_TRUE(error.empty());
}

TEST(SdlAudioOutputTest, MissingDeviceIsReportedAndTheMixerCarriesOn) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    AudioMixer mixer;
    AudioSource source(mixer);
    source.SetClip(test::ConstantClip("tone", 1.0));
    std::string error;

    auto output = SdlAudioOutput::Open(mixer, error);
    source.Play();
    mixer.Update(1.0 / 60.0);
    mixer.Update(1.0 / 60.0);

    EXPECT_EQ(output, nullptr);
    EXPECT_NE(error.find("without sound"), std::string::npos) << error;
    EXPECT_TRUE(source.isPlaying());
    // Two updates after Play are expected to move the clip by one update's 1/60 s, not by two.
    EXPECT_NEAR(source.time(), 1.0 / 60.0, 1e-9);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace legion::test
