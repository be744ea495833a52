/*
 * Checks a process-wide clock that follows the system time until Set fixes it, and from then on
 * moves only through Advance. The setting is static, so the fixture unsets it after each test.
 */
#include "engine/platform/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace legion::test {
namespace {

class ClockTest : public ::testing::Test {
  protected:
    void TearDown() override { Clock::Unset(); }
};

TEST_F(ClockTest, FollowsTheSystemUntilSet) {
    Clock::Advance(3600);  // ignored while unset

    const double gap = Clock::Now() - Clock::SystemNow();

    EXPECT_FALSE(Clock::IsSet());
    EXPECT_LT(std::abs(gap), 2.0);
}

TEST_F(ClockTest, ASetClockMovesOnlyWithAdvancedRealTime) {
    Clock::Set(DateTime::Parse("2026-12-29T10:00:00").value);

    // 600 frames of 1/60 s make 10 s; the negative and infinite steps after them must add nothing.
    for (int frame = 0; frame < 600; ++frame)
        Clock::Advance(1.0 / 60.0);
    Clock::Advance(-5);
    Clock::Advance(std::numeric_limits<double>::infinity());

    EXPECT_EQ(Clock::Now().ToIso(), "2026-12-29T10:00:10");
}

TEST_F(ClockTest, DayNumberTurnsAtLocalMidnight) {
    Clock::Set(DateTime::Parse("2026-12-29T23:59:59").value);
    const int before = Clock::DayNumber();
    const int hourBefore = Clock::HourNumber();

    // From 23:59:59 this reaches half a second past midnight, so day and hour both turn.
    Clock::Advance(1.5);

    EXPECT_EQ(before, 20816);
    EXPECT_EQ(Clock::DayNumber(), before + 1);
    EXPECT_EQ(Clock::HourNumber(), hourBefore + 1);
}

TEST_F(ClockTest, SettingAgainRestartsFromTheNewTime) {
    Clock::Set(DateTime::FromCivil(2026, 1, 1));
    Clock::Advance(100);

    Clock::Set(DateTime::FromCivil(2025, 6, 1));  // a scenario moving the clock back

    EXPECT_EQ(Clock::Now().ToIso(), "2025-06-01T00:00:00");
}

}  // namespace
}  // namespace legion::test
