#include "platform/time/TimeSpan.h"

#include <cmath>

#include "platform/core/Errors.h"

namespace engine {
namespace {

TimeSpan FromScaled(double amount, std::int64_t ticksPerUnit) {
    const double ticks = std::round(amount * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or beyond it (or NaN) does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (!(ticks > -limit && ticks < limit))
        throw ArgumentOutOfRangeError("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return FromScaled(seconds, TicksPerSecond); }

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromScaled(milliseconds, TicksPerMillisecond); }

}  // namespace engine
