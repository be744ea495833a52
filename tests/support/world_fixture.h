// How tests step a world: fixed frames of 1/60 s, as the headless program runs.
//
// FixedFrames<T> gives a fixture RunFrames, RunSeconds and RunUntil over T's own StepFrame
// (a bare world steps; the whole-game harness also moves the clock and the SDK stand-ins):
//
//     class MyFixture : public ::testing::Test, public FixedFrames<MyFixture> {
//       public:
//         void StepFrame(float step) { world.Step(step); }
//         World world;
//     };
//
// WorldFixture is the common case: an empty scene in a world with tweens.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"

namespace legion::test {

inline constexpr float kFrameStep = 1.0f / 60.0f;

template <class T>
class FixedFrames {
  public:
    static constexpr float kStep = kFrameStep;

    void RunFrames(int frames, float step = kStep) {
        for (int i = 0; i < frames; ++i)
            static_cast<T*>(this)->StepFrame(step);
    }
    // Whole frames of 1/60 s, rounded to the nearest frame.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Steps until `done` holds, at most `seconds`; false on time-out.
    template <class F>
    bool RunUntil(F&& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done())
                return true;
            RunFrames(1);
        }
        return done();
    }
};

// An empty scene "Test" in a world with tweens; objects made with GameObject::Create land in it.
class WorldFixture : public ::testing::Test, public FixedFrames<WorldFixture> {
  public:
    void StepFrame(float step) { world.Step(step); }

  protected:
    WorldFixture() {
        world.AddModule<TweenManager>();
        world.RegisterScene("Test", [](SceneGraph&) {});
        world.LoadSceneImmediately("Test");
    }

    // Steps until `seconds` of real time have passed since the world began.
    void RunUntilTime(double seconds) {
        while (world.time().realtimeSinceStartup + 1e-6 < seconds)
            world.Step(kStep);
    }
    double now() const { return world.time().realtimeSinceStartup; }

    World world;
};

}  // namespace legion::test
