// DateTime: a naive local calendar date and time (no time zone), to the microsecond.
//
//     auto parsed = DateTime::Parse("2026-12-29T10:00:00");
//     if (!parsed) return parsed.error;              // says what is wrong and how to write it
//     DateTime later = parsed.value + 90.0;          // seconds
//     int day = later.DayNumber();                   // whole days since 1970-01-01 00:00
//     int64_t s = later.SecondsSince(DateTime::FromCivil(2022, 11, 16));
//
// Values are counted from 1970-01-01 00:00:00 of the same local calendar, so arithmetic never
// meets a daylight-saving jump and tests are deterministic wherever they run. Years 1 to 9999.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace legion {

class DateTime {
  public:
    struct ParseResult;

    // 1970-01-01 00:00:00.
    DateTime() = default;

    // A valid calendar date and time of day (month 1-12, day within the month, hour 0-23,
    // minute and second 0-59, microsecond 0-999999); asserts otherwise.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int microsecond = 0);
    // Microseconds since 1970-01-01 00:00:00 (negative before it).
    static DateTime FromMicroseconds(std::int64_t sinceEpoch);

    // Reads "YYYY-MM-DD", "YYYY-MM-DDTHH:MM", "YYYY-MM-DDTHH:MM:SS" or with a fraction of a
    // second ("…:SS.250"); a space may stand for the T. A time-zone suffix (Z, +07:00) is refused:
    // the text is the local time. Never throws.
    static ParseResult Parse(std::string_view text);

    int Year() const;
    int Month() const;  // 1-12
    int Day() const;    // 1-31
    int Hour() const;   // 0-23
    int Minute() const;
    int Second() const;
    int Microsecond() const;  // 0-999999
    int DayOfWeek() const;    // 0 = Sunday … 6 = Saturday

    std::int64_t Microseconds() const { return micros_; }
    // Seconds since 1970-01-01 00:00:00, with the fraction.
    double Seconds() const { return static_cast<double>(micros_) / 1e6; }

    // Whole days (hours) from 1970-01-01 00:00 to this moment, the fraction cut off (toward 0).
    int DayNumber() const;
    int HourNumber() const;
    // Whole seconds from `origin` to this moment, the fraction cut off (toward 0).
    std::int64_t SecondsSince(const DateTime& origin) const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const;
    // The same day at 00:00:00.
    DateTime Date() const;

    // "2026-12-29T10:00:00", with ".250" style digits only when there is a fraction.
    std::string ToIso() const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
    friend DateTime operator+(const DateTime& t, double seconds) { return t.AddSeconds(seconds); }
    friend DateTime operator-(const DateTime& t, double seconds) { return t.AddSeconds(-seconds); }
    // Seconds from b to a.
    friend double operator-(const DateTime& a, const DateTime& b) {
        return static_cast<double>(a.micros_ - b.micros_) / 1e6;
    }

  private:
    explicit DateTime(std::int64_t micros) : micros_(micros) {}
    std::int64_t micros_ = 0;
};

struct DateTime::ParseResult {
    DateTime value;     // 1970-01-01 when the text was refused
    std::string error;  // empty on success

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

}  // namespace legion
