#pragma once
// Where "now" comes from: the system clock in the game, a manual clock in tests.
#include <atomic>
#include <cstdint>

#include "platform/time/DateTime.h"

namespace engine {

class WallClock {
public:
    virtual ~WallClock() = default;
    // The current instant, of UTC kind.
    virtual DateTime UtcNow() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    DateTime UtcNow() const override;
};

// Stands still until told otherwise; safe to read and move from any thread.
class ManualWallClock final : public WallClock {
public:
    // Starts at the given instant (local and unspecified values are converted to UTC).
    explicit ManualWallClock(DateTime now);
    DateTime UtcNow() const override;
    void Set(DateTime now);
    void Advance(TimeSpan span);

private:
    std::atomic<std::int64_t> utcTicks_;
};

}  // namespace engine
