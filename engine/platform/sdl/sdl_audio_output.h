// SdlAudioOutput: the sound card. Opens SDL's default audio device as float32 stereo at
// 44,100 Hz and, from SDL's audio callback thread, pulls every buffer from the mixer.
//
//     std::string error;
//     auto output = SdlAudioOutput::Open(mixer, error);
//     if (!output) LogWarning(error);     // no device (a headless machine): play on silently
//     ...
//     output.reset();                     // before the mixer goes
//
// The callback thread is the only thread besides the web worker. It calls AudioMixer::Mix and
// nothing else; Mix takes no lock and allocates nothing (audio_mixer.h explains the hand-off),
// so the callback can never wait on the game. Without a device the game loses nothing but the
// sound: sources keep their state and advance in AudioMixer::Update exactly as when headless.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace legion {

class AudioMixer;

class SdlAudioOutput {
  public:
    // Frames per callback buffer: about 23 ms, small enough that a sound started in a frame is
    // heard within two frames, large enough not to underrun on a busy machine.
    static constexpr int kBufferFrames = 1024;

    // Starts the audio subsystem, opens the default device and starts pulling from `mixer`, which
    // must outlive the returned object. On failure returns nullptr and sets `error` to a message
    // saying what failed and that the game runs without sound.
    static std::unique_ptr<SdlAudioOutput> Open(AudioMixer& mixer, std::string& error);

    // Stops the callback (SDL waits for a running one to return) and closes the device.
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Silences the device without closing it, as when the application is paused.
    void SetPaused(bool paused);
    bool isPaused() const { return paused_; }
    // The SDL audio driver in use ("pulseaudio", "alsa", "dummy" …).
    const std::string& driver() const { return driver_; }

  private:
    SdlAudioOutput(std::uint32_t device, std::string driver);

    std::uint32_t device_;  // SDL_AudioDeviceID
    std::string driver_;
    bool paused_ = false;
};

}  // namespace legion
