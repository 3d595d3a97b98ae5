/*
 * Checks the calendar arithmetic of DateTime and the unit conversions of TimeSpan, with no clock
 * or time zone installed. A table of tick counts is converted in both directions, a day-by-day
 * walk covers the leap-year rules, and the remaining tests fix the range errors, the handling of
 * the kind and the text form. Equality between DateTime values looks at the ticks alone, so a test
 * that cares about the kind asserts it separately.
 */
#include "platform/time/DateTime.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace engine {
namespace {

// A row pairs a tick count with its calendar fields. The fourth row is 59 days after 2000-01-01:
// 31 days of January and 28 of February lead to the 29th.
struct CivilCase {
    std::int64_t ticks;
    int year, month, day, hour, minute, second;
};

// Well-known tick counts of the 100 ns calendar.
const CivilCase CivilCases[] = {
    {0, 1, 1, 1, 0, 0, 0},
    {621'355'968'000'000'000, 1970, 1, 1, 0, 0, 0},
    {630'822'816'000'000'000, 2000, 1, 1, 0, 0, 0},
    {630'822'816'000'000'000 + 59 * TimeSpan::TicksPerDay, 2000, 2, 29, 0, 0, 0},
    {638'396'640'000'000'000 + 13 * TimeSpan::TicksPerHour + 5 * TimeSpan::TicksPerSecond, 2024, 1, 1, 13, 0, 5},
    {DateTime::MaxTicks - 9'999'999, 9999, 12, 31, 23, 59, 59},
};

TEST(DateTimeTest, CivilFieldsMatchKnownTickCounts) {
    for (const auto& c : CivilCases) {
        const DateTime fromTicks(c.ticks);
        EXPECT_EQ(fromTicks.Year(), c.year) << c.ticks;
        EXPECT_EQ(fromTicks.Month(), c.month) << c.ticks;
        EXPECT_EQ(fromTicks.Day(), c.day) << c.ticks;
        EXPECT_EQ(fromTicks.Hour(), c.hour) << c.ticks;
        EXPECT_EQ(fromTicks.Minute(), c.minute) << c.ticks;
        EXPECT_EQ(fromTicks.Second(), c.second) << c.ticks;
        // The way back gives the same ticks only because the rows lie on whole seconds. MaxTicks
        // is the last tick of its second, so 9'999'999 is taken off to reach the start of
        // 23:59:59.
        EXPECT_EQ(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second).Ticks(), c.ticks);
    }
}

// The walk crosses the leap years 2000 and 2400 and the common years 2100, 2200 and 2300. ASSERT
// stops at the first bad day instead of reporting thousands.
TEST(DateTimeTest, EveryDayOfFourHundredYearsRoundTripsThroughItsFields) {
    for (DateTime day(1999, 12, 31); day.Year() < 2401; day = day + TimeSpan::FromDays(1)) {
        ASSERT_EQ(DateTime(day.Year(), day.Month(), day.Day()), day) << day;
    }
}

TEST(DateTimeTest, RejectsDatesThatDoNotExist) {
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeError);
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 has one.
    EXPECT_THROW(DateTime(1900, 2, 29), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2024, 13, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeError);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
}

TEST(DateTimeTest, ArithmeticKeepsTheKindAndChecksTheRange) {
    const DateTime start(2024, 12, 31, 23, 59, 30, DateTimeKind::Utc);
    const DateTime later = start.AddSeconds(45.5);
    // 23:59:30 plus 45.5 s carries into the next year at 00:00:15.5, and the half second must
    // survive.
    EXPECT_EQ(later, DateTime(2025, 1, 1, 0, 0, 15) + TimeSpan::FromMilliseconds(500));
    EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
    EXPECT_EQ((later - start).TotalSeconds(), 45.5);
    EXPECT_LT(start, later);
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), ArgumentOutOfRangeError);
}

TEST(DateTimeTest, ComparisonIgnoresTheKind) {
    const DateTime utc(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc);
    // SpecifyKind only relabels the value; a conversion would shift the ticks by the local offset.
    EXPECT_EQ(utc, DateTime::SpecifyKind(utc, DateTimeKind::Local));
    EXPECT_EQ(utc.Date(), DateTime(2024, 5, 1));
    EXPECT_EQ(utc.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.TimeOfDay(), TimeSpan::FromHours(8));
}

TEST(DateTimeTest, IsoTextShowsTheKind) {
    EXPECT_EQ(DateTime(2024, 3, 31, 2, 30, 0, DateTimeKind::Utc).ToIsoString(), "2024-03-31T02:30:00.0000000Z");
    // The seven fraction digits hold one tick each, so 7 ticks print as .0000007.
    EXPECT_EQ((DateTime(1, 1, 1, 0, 0, 0, DateTimeKind::Local) + TimeSpan(7)).ToIsoString(),
              "0001-01-01T00:00:00.0000007 (local)");
}

TEST(TimeSpanTest, ConvertsUnitsAndRejectsOverflow) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    // A millisecond has 10,000 ticks, so this is half a tick below zero; it rounds away from zero,
    // where truncation would give 0.
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.00005).Ticks(), -1);
    EXPECT_EQ(TimeSpan::FromHours(2), TimeSpan::FromMinutes(120));
    EXPECT_THROW(TimeSpan::FromSeconds(1e30), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace engine
