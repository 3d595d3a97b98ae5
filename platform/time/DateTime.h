#pragma once
// A date and time of day in the proleptic Gregorian calendar, counted in ticks of 100 ns
// since 0001-01-01 00:00:00, with a kind telling whether it is UTC, local or unspecified.
// Comparisons look at the ticks only, whatever the kinds.
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "platform/time/TimeSpan.h"

namespace engine {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00:00
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // 0001-01-01 00:00:00, unspecified.
    constexpr DateTime() = default;
    // Throws ArgumentOutOfRangeError when ticks lie outside [MinTicks, MaxTicks].
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws ArgumentOutOfRangeError for a date or time of day that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    // From the installed wall clock and local zone (see TimeServices).
    static DateTime UtcNow();
    static DateTime Now();
    // Local midnight of the current day.
    static DateTime Today();
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // Same kind, time of day set to midnight.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Throw ArgumentOutOfRangeError when the result leaves the representable range.
    DateTime Add(TimeSpan span) const;
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }

    // Unspecified values count as local for ToUniversalTime and as UTC for ToLocalTime;
    // a result beyond the representable range is clamped to it.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The 64-bit binary form: bits 0-61 ticks, bits 62-63 the kind. A local value is
    // stored as the ticks of the same instant in UTC with bit 63 set.
    std::int64_t ToBinary() const;
    // Inverse of ToBinary; a local form comes back in the local zone's time. Throws
    // ArgumentError when the ticks (after the zone shift) are out of range.
    static DateTime FromBinary(std::int64_t binary);

    // "2024-03-31T02:30:00.0000000" with a "Z" for UTC and " (local)" for local values,
    // for diagnostics and test output.
    std::string ToIsoString() const;

    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Add(-b); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

private:
    struct CivilDate {
        int year;
        int month;
        int day;
    };
    CivilDate Civil() const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

std::ostream& operator<<(std::ostream& out, const DateTime& value);

}  // namespace engine
