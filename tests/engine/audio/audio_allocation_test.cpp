// Its own program: it replaces the global allocation functions to count them. Once sources and
// clips exist, neither a frame's Update nor the audio callback's Mix may allocate.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "tests/engine/audio/audio_test_clips.h"
#include "tests/support/allocation_counter.h"

namespace legion::test {
namespace {

// The count is read only after setup, so the very first Update and Mix fall inside the measured
// span, and a buffer grown lazily on first use would fail the test.
TEST(AudioAllocationTest, UpdateAndMixNeverAllocateOnceSourcesExist) {
    AudioMixer mixer;
    std::vector<std::unique_ptr<AudioSource>> sources;
    const auto shortClip = test::ConstantClip("short", 0.05, 0.2f);
    const auto longClip = test::ConstantClip("long", 2.0, 0.2f);
    for (int i = 0; i < 20; ++i) {
        sources.push_back(std::make_unique<AudioSource>(mixer));
        // Odd sources get the short clip, 0.05 s or three frames, so one-shots can run out during
        // the loop. Looping falls on every fourth source, and those start with the long clip.
        sources.back()->SetClip(i % 2 ? shortClip : longClip);
        sources.back()->SetLoop(i % 4 == 0);
    }
    std::vector<float> out(1024 * 2);
    const long long before = test::AllocationCount();

    for (int frame = 0; frame < 600; ++frame) {
        AudioSource& s = *sources[static_cast<std::size_t>(frame) % sources.size()];
        switch (frame % 5) {
            case 0:
                s.Play();
                break;
            case 1:
                s.PlayDelayed(0.1);
                break;
            case 2:
                s.Pause();
                break;
            case 3:
                s.UnPause();
                break;
            case 4:
                // Swaps between two clips built before the count, so the test adds no allocation
                // of its own here.
                s.SetClip(s.clip() == shortClip ? longClip : shortClip);
                break;
        }
        s.SetVolume(0.1f * static_cast<float>(frame % 10));
        mixer.Update(1.0 / 60.0);
        mixer.Mix(out.data(), 1024, 2);
    }

    // Checked once, after the loop, since GoogleTest's own messages may allocate.
    EXPECT_EQ(test::AllocationCount() - before, 0);
}

}  // namespace
}  // namespace legion::test
