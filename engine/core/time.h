// Time: the clock of the running world, read anywhere through the static accessors.
//
// deltaTime = real frame time × timeScale, with the frame time capped at maximumDeltaTime
// (1/3 s). Setting timeScale to 0 freezes game time (deltaTime, time, game-time waits and
// scaled tweens) and nothing else: real time keeps running. Headless runs step a fixed real
// 1/60 s per frame, so a run is identical for the same seed and inputs.
//
// Suspended: the application is paused under something the platform puts over it (a
// full-screen ad on a phone). Game time stands as at a scale of 0, whatever the scale says; the
// scale itself is left alone, so whatever the game sets meanwhile holds once the pause ends.
//
// Fixed steps. This clock is the only one that decides them: each frame adds its deltaTime to
// an accumulator and runs one fixed step (FixedUpdate, then physics) per whole fixedDeltaTime
// in it, carrying the rest to the next frame. There is one cap, the frame cap above: a frame
// runs at most MaxFixedStepsPerFrame() steps, as many as the longest frame (maximumDeltaTime)
// can ask for with the carried rest, so at a time scale of 1 or below physics keeps pace with
// game time however long a frame takes. Only a time scale above 1 can ask for more; then the
// time past the cap is dropped rather than owed, so a slow frame cannot snowball.
#pragma once

#include <cmath>
#include <cstdint>

namespace legion {

struct TimeState {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;                // game seconds of the current frame
    float unscaledDeltaTime = 0.0f;        // real seconds of the current frame (capped)
    float smoothDeltaTime = 0.0f;          // deltaTime smoothed over recent frames
    double time = 0.0;                     // game seconds since start, at the start of this frame
    double unscaledTime = 0.0;             // real seconds since start, at the start of this frame
    double realtimeSinceStartup = 0;       // real seconds since start
    std::uint64_t frameCount = 0;          // frames begun so far
    float fixedDeltaTime = 0.02f;          // game seconds per physics step
    float maximumDeltaTime = 1.0f / 3.0f;  // real seconds; the cap of one frame
    bool inFixedStep = false;              // deltaTime reads fixedDeltaTime inside FixedUpdate
    bool suspended = false;                // game time stands (from the next frame on)

    // The fixed steps one frame may run: those of a maximumDeltaTime frame plus the carried
    // rest (17 at the defaults, 21 at a 1/60 s step). 0 when fixedDeltaTime is not positive.
    int MaxFixedStepsPerFrame() const {
        if (!(fixedDeltaTime > 0.0f))
            return 0;
        // A whole frame's steps (the tolerance keeps an exact multiple from rounding down), and
        // one more for the rest carried in, which is always less than a step.
        return static_cast<int>(std::floor(maximumDeltaTime / fixedDeltaTime + 1e-4f)) + 1;
    }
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
    static bool suspended();
    static void SetSuspended(bool suspended);
};

}  // namespace legion
