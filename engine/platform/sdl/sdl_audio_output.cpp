/*
 * Connects the mixer to SDL's default audio device: Open starts the audio subsystem and opens the
 * device, after which SDL's audio thread calls PullFromMixer for each buffer, and the returned
 * object owns both device and subsystem until its destructor.
 */
#include "engine/platform/sdl/sdl_audio_output.h"

#include <SDL2/SDL.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace legion {

namespace {

constexpr int kChannels = 2;

// SDL's audio thread. The stream is float32 stereo because Open asks SDL to convert to exactly
// that (no allowed changes), whatever the hardware wants.
void PullFromMixer(void* userdata, Uint8* stream, int length) {
    auto* mixer = static_cast<AudioMixer*>(userdata);
    // SDL gives the length in bytes, and a stereo float frame takes 8, so 8192 bytes are 1024
    // frames.
    const auto frames = static_cast<std::size_t>(length) / (sizeof(float) * kChannels);
    mixer->Mix(reinterpret_cast<float*>(stream), frames, kChannels);
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(AudioMixer& mixer, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("audio: no audio driver could start (") + SDL_GetError() +
                "); the game runs without sound";
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = PullFromMixer;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        error = std::string("audio: no audio device could be opened (") + SDL_GetError() +
                "); the game runs without sound";
        // No object exists yet whose destructor would balance the successful init, so it is undone
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(device, driver ? driver : ""));
    // SDL opens devices paused; the callback first runs after this call.
    SDL_PauseAudioDevice(device, 0);
    return output;
}

SdlAudioOutput::SdlAudioOutput(std::uint32_t device, std::string driver)
    : device_(device), driver_(std::move(driver)) {}

SdlAudioOutput::~SdlAudioOutput() {
    // The device goes first, so no callback is running when the subsystem reference is released.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::SetPaused(bool paused) {
    paused_ = paused;
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace legion
