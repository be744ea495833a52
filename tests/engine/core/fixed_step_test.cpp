// The one clock of the fixed steps (engine/core/time.h): whole steps per frame, the rest carried
// to the next, and the single cap — the steps of the longest frame — beyond which time is dropped.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"

namespace legion::test {
namespace {

struct StepCounter : WorldModule {
    std::vector<int> perFrame;  // fixed steps of each frame
    double seconds = 0;         // game seconds stepped
    void OnInput(World&) override { perFrame.push_back(0); }
    void OnFixedStep(World&, float dt) override {
        ++perFrame.back();
        seconds += dt;
    }
};

struct FixedStepCase {
    const char* name;
    float fixedDeltaTime;
    float timeScale;
    std::vector<float> frames;  // real seconds of each frame
    std::vector<int> steps;     // fixed steps each frame runs
};

TEST(FixedStep, FramesRunTheirWholeStepsAndCarryTheRest) {
    const FixedStepCase cases[] = {
        {"ShortFramesCarry", 0.02f, 1, {0.01f, 0.01f, 0.05f, 0.01f}, {0, 1, 2, 1}},
        {"ThreeLongestFramesAreOneSecond", 0.02f, 1, {1 / 3.f, 1 / 3.f, 1 / 3.f}, {16, 17, 17}},
        {"TheLongestFrameAtASixtiethStep", 1 / 60.f, 1, {1 / 3.f}, {20}},
        {"AStallCountsAsTheLongestFrame", 0.02f, 1, {10.0f, 0.01f}, {16, 1}},
        {"ASpedUpStallDropsWhatPassesTheCap", 0.02f, 3, {1 / 3.f, 0.01f}, {17, 1}},
        {"HalfSpeedHalvesTheSteps", 0.02f, 0.5f, {0.04f, 0.04f}, {1, 1}},
    };
    for (const FixedStepCase& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.time().fixedDeltaTime = c.fixedDeltaTime;
        world.time().timeScale = c.timeScale;
        StepCounter& counter = world.AddModule<StepCounter>();

        for (float frame : c.frames)
            world.Step(frame);

        EXPECT_EQ(counter.perFrame, c.steps);
    }
}

TEST(FixedStep, TheLongestFrameLosesNoPhysicsTime) {
    for (float step : {0.02f, 1 / 60.f, 0.013f}) {
        SCOPED_TRACE(step);
        World world;
        world.time().fixedDeltaTime = step;
        StepCounter& counter = world.AddModule<StepCounter>();

        for (int i = 0; i < 30; ++i)
            world.Step(1 / 3.f);

        EXPECT_NEAR(counter.seconds, world.time().time, step) << "at most a step is carried";
        for (int n : counter.perFrame)
            EXPECT_LE(n, world.time().MaxFixedStepsPerFrame());
    }
    EXPECT_EQ(TimeState{}.MaxFixedStepsPerFrame(), 17);
}

}  // namespace
}  // namespace legion::test
