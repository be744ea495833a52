/*
 * Pins down when a scheduled task runs, by counting runs in one shared counter while the fixture
 * moves time on. A zero delay runs inside the call itself, whatever the host. A positive delay
 * waits on game time and depends on the host staying active throughout, so the later tests take
 * the host away before or during the wait and expect no run.
 */
#include "game/services/timer.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/time.h"
#include "tests/game/core/core_fixture.h"

namespace legion::test {
namespace {

class Host : public Component {};

class TimerTest : public test::CoreFixture {
  protected:
    Host* MakeHost(bool active = true) {
        GameObject* go = GameObject::Create("Host");
        go->SetActive(active);
        return go->AddComponent<Host>();
    }
    int runs = 0;
    Timer::Task Count() {
        return [this] { ++runs; };
    }
};

TEST_F(TimerTest, ZeroDelayRunsBeforeReturningWhateverTheHost) {
    Host* active = MakeHost(true);
    Host* inactive = MakeHost(false);

    Timer::Schedule(active, 0.0f, Count());
    Timer::Schedule(inactive, 0.0f, Count());
    Timer::Schedule(nullptr, 0.0f, Count());

    EXPECT_EQ(runs, 3);
    RunSeconds(1);
    EXPECT_EQ(runs, 3) << "a task runs once";
}

TEST_F(TimerTest, PositiveDelayRunsOnceAfterThatMuchGameTime) {
    Host* host = MakeHost();

    Timer::Schedule(host, 0.5f, Count());
    RunSeconds(0.4);
    EXPECT_EQ(runs, 0);
    Time::SetTimeScale(0);
    RunSeconds(2);
    EXPECT_EQ(runs, 0) << "a stopped game clock holds the wait";
    Time::SetTimeScale(1);
    RunSeconds(0.2);

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Timer::lastHost(), host);
}

// Activating the host later doesn't revive the task: it was dropped, not postponed.
TEST_F(TimerTest, DeactivatedHostNeverRunsAPositiveDelay) {
    Host* host = MakeHost(false);

    Timer::Schedule(host, 0.5f, Count());
    RunSeconds(1);
    host->gameObject().SetActive(true);
    RunSeconds(1);

    EXPECT_EQ(runs, 0);
}

struct MidWaitCase {
    const char* name;
    std::function<void(Host&)> act;
};

class TimerMidWaitTest : public TimerTest, public ::testing::WithParamInterface<MidWaitCase> {};

TEST_P(TimerMidWaitTest, HostThatGoesAwayDuringTheWaitDropsTheTask) {
    Host* host = MakeHost();
    Timer::Schedule(host, 0.5f, Count());

    // The host is touched at 0.2 s of 0.5 s; the second after that runs well past the due time.
    RunSeconds(0.2);
    GetParam().act(*host);
    RunSeconds(1);

    EXPECT_EQ(runs, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimerMidWaitTest,
    ::testing::Values(MidWaitCase{"Deactivated", [](Host& h) { h.gameObject().SetActive(false); }},
                      MidWaitCase{"DeactivatedThenBack",
                                  [](Host& h) {
                                      h.gameObject().SetActive(false);
                                      h.gameObject().SetActive(true);
                                  }},
                      MidWaitCase{"ObjectDestroyed",
                                  [](Host& h) { GameObject::Destroy(&h.gameObject()); }},
                      MidWaitCase{"ComponentDestroyed", [](Host& h) { GameObject::Destroy(&h); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace legion::test
