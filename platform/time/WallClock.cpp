/*
 * Supplies the current UTC instant from the system clock, or from an atomic tick count that moves
 * only when told to.
 */
#include "platform/time/WallClock.h"

#include <chrono>

namespace engine {

DateTime SystemWallClock::UtcNow() const {
    using namespace std::chrono;
    // The ratio makes one count equal 100 nanoseconds, the tick size, so it adds directly to the
    // epoch's ticks.
    const auto sinceEpoch =
        duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(system_clock::now().time_since_epoch());
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

ManualWallClock::ManualWallClock(DateTime now) : utcTicks_(now.ToUniversalTime().Ticks()) {}

DateTime ManualWallClock::UtcNow() const { return DateTime(utcTicks_.load(), DateTimeKind::Utc); }

void ManualWallClock::Set(DateTime now) { utcTicks_.store(now.ToUniversalTime().Ticks()); }

void ManualWallClock::Advance(TimeSpan span) { utcTicks_.store(UtcNow().Add(span).Ticks()); }

}  // namespace engine
