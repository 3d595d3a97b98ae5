/*
 * Does calendar arithmetic on one tick count plus a kind. DateToTicks and TimeToTicks turn parts
 * into ticks; Civil recovers the date, while the time of day comes from division and remainder.
 * Conversions between UTC and local time, and the binary form of local values, ask TimeServices
 * for the zone at each call, so their results depend on the zone installed then. Ticks stay within
 * MinTicks and MaxTicks: arithmetic throws beyond them, and zone conversions clamp.
 */
#include "platform/time/DateTime.h"

#include <array>
#include <cstdio>
#include <ostream>

#include "platform/core/Errors.h"
#include "platform/time/TimeServices.h"

namespace engine {
namespace {

constexpr std::int64_t KindShift = 62;
// The low 62 bits. MaxTicks is about 3.16e18 and 2^62 about 4.61e18, so valid ticks never reach
// the two kind bits.
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << KindShift) - 1;
constexpr std::uint64_t LocalFlag = std::uint64_t{1} << 63;
// Local binary forms keep a negative UTC tick count by adding 2^62 to it.
constexpr std::int64_t TicksCeiling = std::int64_t{1} << KindShift;

// Days before each month, at index month - 1. The thirteenth entry is the year's length, so
// neighbouring entries give the length of December too.
constexpr std::array<int, 13> DaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// 400 years hold one leap day more than four centuries (4 * 36524 + 1), and a century holds one
// less than 25 four-year blocks (25 * 1461 - 1).
constexpr int DaysPer400Years = 146'097;
constexpr int DaysPer100Years = 36'524;
constexpr int DaysPer4Years = 1'461;

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

const std::array<int, 13>& DaysToMonth(int year) { return IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365; }

void CheckTicks(std::int64_t ticks) {
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks)
        throw ArgumentOutOfRangeError("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

// Counts the days before the date, with leap days of the completed years. For 2024-03-01, y is
// 2023: 738395 + 505 - 20 + 5 days, plus 60 before March and 1 - 1, gives 738945.
std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        throw ArgumentOutOfRangeError("Year, Month, and Day parameters describe an un-representable DateTime.");
    // The month has to be checked before this point, because it indexes the table below.
    const auto& days = DaysToMonth(year);
    if (day < 1 || day > days[month] - days[month - 1])
        throw ArgumentOutOfRangeError("Year, Month, and Day parameters describe an un-representable DateTime.");
    const std::int64_t y = year - 1;
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

// Second 60 is refused, so leap seconds cannot be expressed.
std::int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeError("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < DateTime::MinTicks) return DateTime(DateTime::MinTicks, kind);
    if (ticks > DateTime::MaxTicks) return DateTime(DateTime::MaxTicks, kind);
    return DateTime(ticks, kind);
}

// The local zone's offset at a UTC instant that may lie just outside the representable
// range (a local value near the limits, stored as UTC).
TimeSpan LocalOffsetAtUtc(std::int64_t utcTicks) {
    const auto zone = TimeServices::LocalZone();
    if (utcTicks < DateTime::MinTicks) return zone->OffsetAtUtc(DateTime::MinTicks);
    if (utcTicks > DateTime::MaxTicks) return zone->OffsetAtUtc(DateTime::MaxTicks);
    return zone->OffsetAtUtc(utcTicks);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) { CheckTicks(ticks); }

// Needs no CheckTicks: both helpers throw on bad parts, and the largest result, 9999-12-31
// 23:59:59, is still below MaxTicks.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {}

DateTime DateTime::UtcNow() { return TimeServices::Clock()->UtcNow(); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

// Peels off 400-year, 100-year, 4-year and single-year blocks, leaving n as the zero-based day of
// the year. Day 146096 shows both corrections: y100 drops from 4 to 3 leaving 36524, y4 is 24
// leaving 1460, and y1 drops from 4 to 3 leaving 365. That is year 400, a leap year, and December
// 31.
DateTime::CivilDate DateTime::Civil() const {
    int n = static_cast<int>(ticks_ / TimeSpan::TicksPerDay);
    const int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = n / DaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    const int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * 365;
    const int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const auto& days = DaysToMonth(year);
    // The search stops at December at the latest, since n is below the year's length in the last
    // entry.
    int month = 1;
    while (n >= days[month]) ++month;
    return {year, month, n - days[month - 1] + 1};
}

int DateTime::Year() const { return Civil().year; }
int DateTime::Month() const { return Civil().month; }
int DateTime::Day() const { return Civil().day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

DateTime DateTime::Add(TimeSpan span) const {
    const std::int64_t delta = span.Ticks();
    // Compares with the room left on either side instead of adding first, so a huge span cannot
    // overflow the sum.
    if (delta > MaxTicks - ticks_ || delta < MinTicks - ticks_)
        throw ArgumentOutOfRangeError("The added or subtracted value results in an un-representable DateTime.");
    return DateTime(ticks_ + delta, kind_);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The UTC instant is not known yet, so the zone is asked by the local reading; ToLocalTime
    // asks by the UTC instant.
    const TimeSpan offset = TimeServices::LocalZone()->OffsetAtLocal(ticks_);
    return Clamped(ticks_ - offset.Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const TimeSpan offset = TimeServices::LocalZone()->OffsetAtUtc(ticks_);
    return Clamped(ticks_ + offset.Ticks(), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    if (kind_ != DateTimeKind::Local)
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) |
                                         (static_cast<std::uint64_t>(kind_) << KindShift));
    // Not clamped, unlike ToUniversalTime, so the local value survives a round trip. At +1 hour,
    // 0001-01-01 00:00 local gives -36,000,000,000 ticks, stored as 2^62 minus that amount.
    std::int64_t utcTicks = ticks_ - TimeServices::LocalZone()->OffsetAtLocal(ticks_).Ticks();
    if (utcTicks < 0) utcTicks += TicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | LocalFlag);
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    std::int64_t ticks = static_cast<std::int64_t>(bits & TicksMask);
    // Bit 63 alone decides, so a form with both top bits set is also read as local.
    const bool local = (bits & LocalFlag) != 0;
    if (local) {
        // Forms near the top of the 62-bit range hold a negative UTC tick count.
        if (ticks > TicksCeiling - TimeSpan::TicksPerDay) ticks -= TicksCeiling;
        // The offset is looked up after the wrapped count is negative again; before that it would
        // be asked for a far-future instant.
        ticks += LocalOffsetAtUtc(ticks).Ticks();
    }
    if (ticks < MinTicks || ticks > MaxTicks)
        throw ArgumentError(
            "The binary data must result in a DateTime with ticks between "
            "DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    // With bit 63 clear the shift yields 0 or 1, so the cast gives Unspecified or Utc.
    const auto kind = local ? DateTimeKind::Local : static_cast<DateTimeKind>(bits >> KindShift);
    return DateTime(ticks, kind);
}

std::string DateTime::ToIsoString() const {
    const CivilDate date = Civil();
    char text[48];
    // The fraction is the ticks within the second, seven digits at 100 ns each. The whole text
    // takes 27 characters, well within the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", date.year, date.month, date.day, Hour(),
                  Minute(), Second(), static_cast<long long>(ticks_ % TimeSpan::TicksPerSecond));
    const char* suffix = kind_ == DateTimeKind::Utc ? "Z" : kind_ == DateTimeKind::Local ? " (local)" : "";
    return std::string(text) + suffix;
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) { return out << value.ToIsoString(); }

}  // namespace engine
