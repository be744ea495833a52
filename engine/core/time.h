// Time: the clock of the running world, read anywhere through the static accessors.
//
// deltaTime = real frame time × timeScale, with the frame time capped at maximumDeltaTime
// (1/3 s). Setting timeScale to 0 freezes game time (deltaTime, time, game-time waits and
// scaled tweens) and nothing else: real time keeps running. Headless runs step a fixed real
// 1/60 s per frame, so a run is identical for the same seed and inputs.
#pragma once

#include <cstdint>

namespace legion {

struct TimeState {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;           // game seconds of the current frame
    float unscaledDeltaTime = 0.0f;   // real seconds of the current frame (capped)
    float smoothDeltaTime = 0.0f;     // deltaTime smoothed over recent frames
    double time = 0.0;                // game seconds since start, at the start of this frame
    double unscaledTime = 0.0;        // real seconds since start, at the start of this frame
    double realtimeSinceStartup = 0;  // real seconds since start
    std::uint64_t frameCount = 0;     // frames begun so far
    float fixedDeltaTime = 0.02f;     // game seconds per physics step
    float maximumDeltaTime = 1.0f / 3.0f;
    bool inFixedStep = false;  // deltaTime reads fixedDeltaTime inside FixedUpdate
};

class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static std::uint64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values are clamped to 0
};

}  // namespace legion
