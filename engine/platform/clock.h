// Clock: the device's local date and time, as the game sees it.
//
//     Clock::Set(DateTime::Parse("2026-12-29T10:00:00").value);   // --now, scenario set_now
//     Clock::Advance(Time::unscaledDeltaTime);                    // the engine, every frame
//     int today = Clock::DayNumber();
//
// Until Set is called the clock reads the system's local time. Once set it starts from that
// moment and moves on only through Advance (seconds of real time), so a headless run with a
// fixed step sees exactly the same dates every time.
#pragma once

#include "engine/platform/date_time.h"

namespace legion {

class Clock {
  public:
    static DateTime Now();
    // Whole days (hours) from 1970-01-01 00:00 local time to Now(), the fraction cut off.
    static int DayNumber();
    static int HourNumber();

    // From here on Now() is `now` plus the real time advanced since.
    static void Set(const DateTime& now);
    // Back to the system's local time.
    static void Unset();
    static bool IsSet();

    // Moves a set clock on by `realSeconds` (>= 0; negative or non-finite steps are ignored).
    // Does nothing while the clock follows the system.
    static void Advance(double realSeconds);

    // The system's local wall-clock time, whatever the clock is set to.
    static DateTime SystemNow();
};

}  // namespace legion
