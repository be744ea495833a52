/*
 * Turns calendar dates and ISO-style text into one signed 64-bit count of microseconds from
 * 1970-01-01 00:00:00, and back again. Parse walks the text with a cursor, checks each field, then
 * hands the numbers to FromCivil, which builds the count. The calendar getters split the count
 * into a day and a time within that day by floor division, so dates before 1970 also read
 * correctly. ToIso formats through those same getters. No state is shared beyond constants, so
 * calls may come in any order.
 */
#include "engine/platform/date_time.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace legion {

namespace {

// These are 64-bit because a day is 86,400,000,000 microseconds, beyond a 32-bit int; they also
// widen the int fields they are multiplied by.
constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kMicrosPerHour = 3600 * kMicrosPerSecond;
constexpr std::int64_t kMicrosPerDay = 24 * kMicrosPerHour;

// Days relative to 1970-01-01, negative before it: 1969-12-31 gives -1. The date must already be
// valid.
std::int64_t DaysFromCivil(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                        std::chrono::day(static_cast<unsigned>(day))};
    return date.time_since_epoch().count();
}

// The range we accept: 0001-01-01 00:00:00 to 9999-12-31 23:59:59.999999.
const std::int64_t kMinMicros = DaysFromCivil(1, 1, 1) * kMicrosPerDay;
const std::int64_t kMaxMicros = DaysFromCivil(10000, 1, 1) * kMicrosPerDay - 1;

// C++ division truncates toward zero, which would put -1 microsecond on day 0. Stepping down when
// the signs differ and a remainder exists gives -1, which is 1969-12-31.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

std::chrono::year_month_day Civil(std::int64_t micros) {
    return std::chrono::year_month_day{
        std::chrono::sys_days{std::chrono::days{FloorDiv(micros, kMicrosPerDay)}}};
}

// Always from 0 up to one microsecond short of a day, even for negative counts: -1 becomes
// 86,399,999,999, or 23:59:59.999999.
std::int64_t MicrosOfDay(std::int64_t micros) {
    return micros - FloorDiv(micros, kMicrosPerDay) * kMicrosPerDay;
}

// The plain range test comes first because the chrono types hold month and day in a narrow type,
// where a large int could wrap into a valid value. ok() then settles month lengths and leap years:
// 2024-02-29 passes, 2023-02-29 does not.
bool ValidCivil(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    const std::chrono::year_month_day ymd{std::chrono::year(year) /
                                          std::chrono::month(static_cast<unsigned>(month)) /
                                          std::chrono::day(static_cast<unsigned>(day))};
    return ymd.ok();
}

// A small cursor over the text being parsed.
struct Reader {
    std::string_view text;
    size_t at = 0;

    bool Done() const { return at >= text.size(); }
    // The '\0' at the end of the text matches no separator, so Char needs no bounds check of its
    // own.
    char Peek() const { return Done() ? '\0' : text[at]; }
    // Exactly `count` decimal digits.
    bool Digits(int count, int& out) {
        out = 0;
        for (int i = 0; i < count; ++i) {
            if (Done() || text[at] < '0' || text[at] > '9')
                return false;
            out = out * 10 + (text[at++] - '0');
        }
        return true;
    }
    // Moves on only when it matches, so a failed try leaves the cursor in place for the next
    // alternative.
    bool Char(char c) {
        if (Peek() != c)
            return false;
        ++at;
        return true;
    }
};

constexpr const char* kFormatHint =
    "expected a local date and time such as 2026-12-29T10:00:00 (YYYY-MM-DD, optionally "
    "followed by THH:MM, :SS and a fraction)";

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int microsecond) {
    // Asserts disappear when NDEBUG is defined, so callers must validate beforehand, as Parse
    // does.
    assert(ValidCivil(year, month, day) && "DateTime::FromCivil: not a calendar date");
    assert(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           microsecond >= 0 && microsecond < kMicrosPerSecond &&
           "DateTime::FromCivil: time of day out of range");
    return DateTime(DaysFromCivil(year, month, day) * kMicrosPerDay + hour * kMicrosPerHour +
                    minute * 60 * kMicrosPerSecond + second * kMicrosPerSecond + microsecond);
}

// Out-of-range counts stop at the first or last representable moment rather than failing;
// AddSeconds relies on this.
DateTime DateTime::FromMicroseconds(std::int64_t sinceEpoch) {
    return DateTime(std::clamp(sinceEpoch, kMinMicros, kMaxMicros));
}

DateTime::ParseResult DateTime::Parse(std::string_view text) {
    ParseResult result;
    auto fail = [&](const std::string& why) {
        result.error = "\"" + std::string(text) + "\": " + why;
        return result;
    };
    Reader r{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!r.Digits(4, year) || !r.Char('-') || !r.Digits(2, month) || !r.Char('-') ||
        !r.Digits(2, day))
        return fail(kFormatHint);
    if (month < 1 || month > 12)
        return fail("month " + std::to_string(month) + " is not 1-12");
    // Four digits cannot exceed 9999 and the month has already been checked, so only year 0000 or
    // a bad day can fail here.
    if (!ValidCivil(year, month, day))
        return fail(year < 1 ? "year 0000 is not a calendar year"
                             : "day " + std::to_string(day) + " is not in that month");

    std::int64_t fraction = 0;
    if (!r.Done()) {
        if (!r.Char('T') && !r.Char('t') && !r.Char(' '))
            return fail(kFormatHint);
        if (!r.Digits(2, hour) || !r.Char(':') || !r.Digits(2, minute))
            return fail(kFormatHint);
        if (r.Char(':')) {
            if (!r.Digits(2, second))
                return fail(kFormatHint);
            if (r.Char('.') || r.Char(',')) {
                // Up to microseconds count; further digits are read and dropped.
                std::int64_t scale = kMicrosPerSecond / 10;
                size_t digits = 0;
                while (!r.Done() && r.Peek() >= '0' && r.Peek() <= '9') {
                    // For ".25" this adds 2 * 100000 and 5 * 10000, giving 250000. After six
                    // digits the scale has reached 0, so later digits add nothing.
                    fraction += (r.text[r.at++] - '0') * scale;
                    scale /= 10;
                    ++digits;
                }
                if (digits == 0)
                    return fail(kFormatHint);
            }
        }
        if (hour > 23)
            return fail("hour " + std::to_string(hour) + " is not 0-23");
        if (minute > 59)
            return fail("minute " + std::to_string(minute) + " is not 0-59");
        if (second > 59)
            return fail("second " + std::to_string(second) + " is not 0-59");
    }
    // Leftover text is refused. In "2026-12-29T10:00+07:00" the cursor stops at '+', which earns
    // the more specific time-zone message.
    if (!r.Done()) {
        const char c = r.Peek();
        if (c == 'Z' || c == 'z' || c == '+' || c == '-')
            return fail("a time-zone offset is not accepted: give the local time without one");
        return fail(kFormatHint);
    }
    result.value = FromCivil(year, month, day, hour, minute, second, static_cast<int>(fraction));
    return result;
}

int DateTime::Year() const {
    return static_cast<int>(Civil(micros_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(micros_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(micros_).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(MicrosOfDay(micros_) / kMicrosPerHour);
}
int DateTime::Minute() const {
    return static_cast<int>(MicrosOfDay(micros_) / (60 * kMicrosPerSecond) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(MicrosOfDay(micros_) / kMicrosPerSecond % 60);
}
int DateTime::Microsecond() const {
    return static_cast<int>(MicrosOfDay(micros_) % kMicrosPerSecond);
}
int DateTime::DayOfWeek() const {
    const std::chrono::weekday wd{
        std::chrono::sys_days{std::chrono::days{FloorDiv(micros_, kMicrosPerDay)}}};
    return static_cast<int>(wd.c_encoding());
}

// Truncates toward zero, unlike the calendar getters: noon on 1969-12-31 and noon on 1970-01-01
// both give 0.
int DateTime::DayNumber() const {
    return static_cast<int>(micros_ / kMicrosPerDay);
}
int DateTime::HourNumber() const {
    return static_cast<int>(micros_ / kMicrosPerHour);
}

std::int64_t DateTime::SecondsSince(const DateTime& origin) const {
    return (micros_ - origin.micros_) / kMicrosPerSecond;
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (!std::isfinite(seconds))
        return *this;
    // The whole calendar range is under 3.2e17 microseconds, so a clamped step cannot overflow.
    const double span = static_cast<double>(kMaxMicros - kMinMicros);
    // Rounds to the nearest microsecond, so 1/60 s becomes 16667. The clamp must precede the cast,
    // since converting a double too large for int64 is undefined.
    const double step = std::clamp(std::round(seconds * 1e6), -span, span);
    return FromMicroseconds(micros_ + static_cast<std::int64_t>(step));
}

DateTime DateTime::AddDays(int days) const {
    return FromMicroseconds(micros_ + static_cast<std::int64_t>(days) * kMicrosPerDay);
}

DateTime DateTime::Date() const {
    // The lowest accepted count is itself a midnight, so this cannot fall below the range and
    // needs no clamp.
    return DateTime(micros_ - MicrosOfDay(micros_));
}

std::string DateTime::ToIso() const {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(),
                  Hour(), Minute(), Second());
    std::string text = buffer;
    if (int micro = Microsecond(); micro != 0) {
        std::snprintf(buffer, sizeof buffer, ".%06d", micro);
        std::string fraction = buffer;
        // The fraction is non-zero here, so the loop stops at a digit before reaching the point:
        // 5000 microseconds goes from ".005000" to ".005".
        while (fraction.back() == '0')
            fraction.pop_back();
        text += fraction;
    }
    return text;
}

}  // namespace legion
