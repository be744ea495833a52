#include "engine/platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace legion {

namespace {

struct ClockState {
    bool set = false;
    DateTime base;
    // Real seconds advanced since Set. Summed as a double rather than added to `base` step by
    // step, so that rounding each 1/60 s frame to microseconds cannot drift over a long run.
    double elapsed = 0;
};

// The clock's single instance.
ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

DateTime Clock::Now() {
    const ClockState& state = State();
    if (!state.set)
        return SystemNow();
    return state.base.AddSeconds(state.elapsed);
}

int Clock::DayNumber() {
    return Now().DayNumber();
}
int Clock::HourNumber() {
    return Now().HourNumber();
}

void Clock::Set(const DateTime& now) {
    ClockState& state = State();
    state.set = true;
    state.base = now;
    state.elapsed = 0;
}

void Clock::Unset() {
    State() = ClockState{};
}

bool Clock::IsSet() {
    return State().set;
}

void Clock::Advance(double realSeconds) {
    ClockState& state = State();
    if (!state.set || !std::isfinite(realSeconds) || realSeconds < 0)
        return;
    state.elapsed += realSeconds;
}

DateTime Clock::SystemNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return DateTime();
    auto micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
    if (micros < 0)
        micros += 1'000'000;
    // tm_sec can read 60 during a leap second; the calendar here has none.
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                               static_cast<int>(micros));
}

}  // namespace legion
