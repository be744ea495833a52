// AudioOutput: the one mixer every game sound plays through. The World keeps it as a module, so
// it lives exactly as long as the running game and advances once a frame, after LateUpdate, by
// the frame's real time (a paused game keeps its music going).
//
//     AudioMixer& mixer = AudioOutput::Of(World::Current());
//     auto source = std::make_unique<AudioSource>(mixer);
//
// The window backend attaches its audio device to `mixer`; headless runs never open one and
// every source still keeps its state for tests.
#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/core/world.h"

namespace legion {

class AudioOutput final : public WorldModule {
  public:
    // The world's output, added to the world when it has none yet. The sound manager creates it
    // while the first scene is built, so calls made later during a frame only find it.
    static AudioMixer& Of(World& world) {
        if (AudioOutput* out = world.GetModule<AudioOutput>())
            return out->mixer;
        return world.AddModule<AudioOutput>().mixer;
    }

    void OnPreRender(World& world) override { mixer.Update(world.time().unscaledDeltaTime); }

    AudioMixer mixer;
};

}  // namespace legion
