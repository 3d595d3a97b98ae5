/*
 * Wraps a 64-bit tick count in a value type whose arithmetic and ordering work directly on that
 * count. The unit constants build on one another, from the millisecond up to the day, and drive
 * the conversions both ways. Fractional seconds and milliseconds go through double with a range
 * check, while whole minutes, hours and days are multiplied as integers.
 */
#pragma once
// A signed duration counted in ticks of 100 nanoseconds.
#include <compare>
#include <cstdint>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    // Fractional amounts are rounded to the nearest tick. Throws ArgumentOutOfRangeError when
    // the duration does not fit in 64 bits of ticks.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    // The caller keeps the product within 64 bits, here and in the next two. FromMinutes(90) gives
    // 54,000,000,000 ticks.
    static constexpr TimeSpan FromMinutes(std::int64_t minutes) { return TimeSpan(minutes * TicksPerMinute); }
    static constexpr TimeSpan FromHours(std::int64_t hours) { return TimeSpan(hours * TicksPerHour); }
    static constexpr TimeSpan FromDays(std::int64_t days) { return TimeSpan(days * TicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Converted to double before dividing, so the fraction survives: 15,000,000 ticks give 1.5.
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ + b.ticks_); }
    constexpr friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ - b.ticks_); }
    constexpr friend bool operator==(TimeSpan, TimeSpan) = default;
    // Compares the signed counts, so a negative span sorts below zero.
    constexpr friend auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace engine
