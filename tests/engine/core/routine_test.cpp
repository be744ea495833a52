/*
 * Starts coroutines on a Host component and checks how far they have got after a known number of
 * frames. The fixture owns a world with one active host, and Run advances it at 60 frames a
 * second. The routines leave their traces in steps and resumedAt, which the tests read between
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace legion::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Host : Component {
    int steps = 0;
    bool flag = false;
    double resumedAt = -1;

    Routine GameWait(float s) {
        co_await WaitForSeconds(s);
        resumedAt = Time::time();
        ++steps;
    }
    Routine RealWait(float s) {
        co_await WaitForSecondsRealtime(s);
        resumedAt = Time::realtimeSinceStartup();
        ++steps;
    }
    Routine Ticker() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
    Routine UntilFlag() {
        co_await WaitUntil([this] { return flag; });
        ++steps;
    }
    // Adds 10 where Parent adds 1, so the total tells which of them finished: 10 for the child
    // alone, 11 for both.
    Routine Child() {
        co_await WaitForSeconds(0.5f);
        steps += 10;
    }
    Routine Parent() {
        co_await Child();
        steps += 1;
    }
};

struct RoutineFixture : ::testing::Test {
    // Must stay above host, whose initialiser creates an object and so needs a world.
    World world;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
};

TEST_F(RoutineFixture, RunsAtOnceUpToTheFirstWait) {
    host->StartCoroutine(host->Ticker());

    EXPECT_EQ(host->steps, 1);
    Run(3);
    EXPECT_EQ(host->steps, 4);
}

TEST_F(RoutineFixture, GameSecondsFollowTheTimeScale) {
    host->StartCoroutine(host->GameWait(1.0f));
    Time::SetTimeScale(0.5f);

    // At half speed one game second takes 120 frames: 119 give about 0.992 s and 121 about 1.008
    // s.
    Run(119);
    EXPECT_EQ(host->steps, 0);
    Run(2);

    EXPECT_EQ(host->steps, 1);
}

TEST_F(RoutineFixture, RealTimeWaitRunsWhileTimeScaleIsZero) {
    Time::SetTimeScale(0.0f);
    host->StartCoroutine(host->GameWait(0.1f));
    host->StartCoroutine(host->RealWait(0.5f));

    // 31 frames are about 0.517 real seconds, just past the 0.5 s wait, while game time stands
    // still.
    Run(31);

    EXPECT_EQ(host->steps, 1);  // only the real-time one
    EXPECT_NEAR(host->resumedAt, 0.5, kFrame);
    EXPECT_EQ(world.time().time, 0.0);
}

TEST_F(RoutineFixture, DeactivationStopsRoutinesAndReactivationDoesNotRestartThem) {
    host->StartCoroutine(host->Ticker());
    Run(2);
    int before = host->steps;

    host->gameObject().SetActive(false);
    Run(2);
    host->gameObject().SetActive(true);
    Run(2);

    EXPECT_EQ(host->steps, before);
    EXPECT_EQ(world.routines().runningCount(), 0);
}

TEST_F(RoutineFixture, StartingOnAnInactiveObjectGivesAnEmptyHandle) {
    host->gameObject().SetActive(false);

    Coroutine c = host->StartCoroutine(host->Ticker());

    EXPECT_FALSE(c);
    // Ticker counts before its first wait, so 0 shows that its body never began.
    EXPECT_EQ(host->steps, 0);
}

TEST_F(RoutineFixture, StopByHandleAndStopAll) {
    Coroutine a = host->StartCoroutine(host->Ticker());
    host->StartCoroutine(host->UntilFlag());
    host->StopCoroutine(a);
    Run(2);
    EXPECT_EQ(host->steps, 1);

    host->StopAllCoroutines();
    // Set only after the stop: a surviving UntilFlag would now raise steps to 2.
    host->flag = true;
    Run(2);

    EXPECT_EQ(host->steps, 1);
    EXPECT_EQ(world.routines().runningCount(), 0);
}

TEST_F(RoutineFixture, ConditionIsCheckedOncePerFrame) {
    host->StartCoroutine(host->UntilFlag());
    Run(3);
    EXPECT_EQ(host->steps, 0);

    host->flag = true;
    Run(1);

    EXPECT_EQ(host->steps, 1);
}

TEST_F(RoutineFixture, AwaitingARoutineWaitsForItsEnd) {
    host->StartCoroutine(host->Parent());
    Run(29);
    EXPECT_EQ(host->steps, 0);

    // 32 frames in all, about 0.533 s, take the child past its 0.5 s wait and let the parent
    // resume.
    Run(3);

    EXPECT_EQ(host->steps, 11);
    EXPECT_EQ(world.routines().runningCount(), 0);
}

TEST_F(RoutineFixture, DestroyingTheHostKillsParentAndChild) {
    host->StartCoroutine(host->Parent());
    GameObject::Destroy(&host->gameObject());
    Run(40);

    EXPECT_EQ(world.routines().runningCount(), 0);
}

}  // namespace
}  // namespace legion::test
