/*
 * Checks DateTime, a local date and time without a zone, by turning text or civil fields into
 * values and reading them back. Tables cover the accepted and refused forms and the day and hour
 * counts from 1970; the other tests cover arithmetic, whole-second differences and the limits of
 * the calendar.
 */
#include "engine/platform/date_time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace legion::test {
namespace {

using ::testing::HasSubstr;

TEST(DateTime, ParsesEveryAcceptedForm) {
    struct Case {
        const char* text;
        int year, month, day, hour, minute, second, microsecond;
    };
    // The date and time may be joined by T, t or a space, and missing parts count as zero. Digits
    // past the microsecond are dropped, not rounded: .1234567 gives 123456.
    const Case cases[] = {
        {"2026-12-29T10:00:00", 2026, 12, 29, 10, 0, 0, 0},
        {"2026-12-29", 2026, 12, 29, 0, 0, 0, 0},
        {"2026-12-29T23:59", 2026, 12, 29, 23, 59, 0, 0},
        {"2024-02-29 07:08:09", 2024, 2, 29, 7, 8, 9, 0},
        {"2022-11-16t00:00:01.25", 2022, 11, 16, 0, 0, 1, 250000},
        {"1969-12-31T23:59:59.1234567", 1969, 12, 31, 23, 59, 59, 123456},
    };
    for (const Case& c : cases) {
        const auto parsed = DateTime::Parse(c.text);

        ASSERT_TRUE(parsed) << c.text << ": " << parsed.error;
        const DateTime& t = parsed.value;
        EXPECT_EQ(t, DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second,
                                         c.microsecond))
            << c.text;
        EXPECT_EQ(t.Year(), c.year);
        EXPECT_EQ(t.Month(), c.month);
        EXPECT_EQ(t.Day(), c.day);
        EXPECT_EQ(t.Hour(), c.hour);
        EXPECT_EQ(t.Minute(), c.minute);
        EXPECT_EQ(t.Second(), c.second);
        EXPECT_EQ(t.Microsecond(), c.microsecond);
    }
}

TEST(DateTime, RefusesBadTextWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Only a part of the message is compared, so the rest of its wording can change.
    const Case cases[] = {
        {"", "expected a local date and time such as 2026-12-29T10:00:00"},
        {"tomorrow", "expected a local date"},
        {"2026-13-01", "month 13 is not 1-12"},
        {"2025-02-29", "day 29 is not in that month"},
        {"2026-12-29T24:00:00", "hour 24 is not 0-23"},
        {"2026-12-29T10:60", "minute 60 is not 0-59"},
        {"2026-12-29T10:00:61", "second 61 is not 0-59"},
        {"2026-12-29T10:00:00Z", "time-zone offset is not accepted"},
        {"2026-12-29T10:00:00+07:00", "time-zone offset is not accepted"},
        {"2026-12-29T10:00:00.", "expected a local date"},
        {"2026-12-29T10", "expected a local date"},
        {"0000-01-01", "year 0000"},
    };
    for (const Case& c : cases) {
        const auto parsed = DateTime::Parse(c.text);

        EXPECT_FALSE(parsed) << c.text;
        EXPECT_THAT(parsed.error, HasSubstr(c.reason)) << c.text;
    }
}

TEST(DateTime, DayAndHourNumbersCountWholeUnitsSince1970) {
    struct Case {
        const char* text;
        int day;
        int hour;
    };
    // Noon on the last day of 1969 is half a day before the origin: -0.5 becomes day 0, so day 0
    // spans nearly two days, while -12 hours is exact.
    const Case cases[] = {
        {"1970-01-01T00:00:00", 0, 0},
        {"1970-01-01T23:59:59.999", 0, 23},
        {"1970-01-02T00:00:00", 1, 24},
        {"2022-11-16T00:00:00", 19312, 19312 * 24},
        {"2026-12-29T10:00:00", 20816, 20816 * 24 + 10},
        {"1969-12-31T12:00:00", 0, -12},  // the fraction is cut off toward zero
    };
    for (const Case& c : cases) {
        const DateTime t = DateTime::Parse(c.text).value;

        EXPECT_EQ(t.DayNumber(), c.day) << c.text;
        EXPECT_EQ(t.HourNumber(), c.hour) << c.text;
    }
}

TEST(DateTime, ArithmeticCrossesMonthYearAndLeapDays) {
    const DateTime t = DateTime::FromCivil(2024, 2, 28, 23);

    // 25 hours from 23:00 on 28 February cross the whole leap day and end at midnight on 1 March.
    EXPECT_EQ((t + 25 * 3600.0).ToIso(), "2024-03-01T00:00:00");
    EXPECT_EQ((DateTime::FromCivil(2026, 12, 31, 23, 59, 59) + 1.5).ToIso(),
              "2027-01-01T00:00:00.5");
    // 28 February is day 59 of the year, so 59 days back is the last day of the year before.
    EXPECT_EQ(t.AddDays(-59).ToIso(), "2023-12-31T23:00:00");
    // A quarter is exact in binary and in microseconds, so plain equality holds.
    EXPECT_EQ((t + 0.25) - t, 0.25);
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 29, 10).Date().ToIso(), "2026-12-29T00:00:00");
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 29).DayOfWeek(), 2);  // a Tuesday
}

TEST(DateTime, WholeSecondsSinceAnOriginSurviveARoundTrip) {
    const DateTime origin = DateTime::FromCivil(2022, 11, 16);
    // The 0.75 s is cut off toward zero in both directions, so the count is 123456789 one way and
    // its negative the other.
    const DateTime due = origin + 123456789.75;

    const auto seconds = due.SecondsSince(origin);

    EXPECT_EQ(seconds, 123456789);
    EXPECT_EQ((origin + static_cast<double>(seconds)).SecondsSince(origin), seconds);
    EXPECT_EQ(origin.SecondsSince(due), -123456789);
}

TEST(DateTime, ExtremeStepsStayInsideTheCalendar) {
    const DateTime t = DateTime::FromCivil(2026, 1, 1);

    // Steps far beyond the range stop at years 9999 and 1, and a step that is not a number leaves
    // the time as it was.
    EXPECT_EQ((t + 1e300).Year(), 9999);
    EXPECT_EQ((t - 1e300).Year(), 1);
    EXPECT_EQ(t + std::numeric_limits<double>::quiet_NaN(), t);
}

}  // namespace
}  // namespace legion::test
