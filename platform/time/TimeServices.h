#pragma once
// The engine's registry of the wall clock and the local time zone. The system clock and
// the machine's zone serve by default; tests install a manual clock and a fixed zone.
#include <memory>

#include "platform/time/TimeZone.h"
#include "platform/time/WallClock.h"

namespace engine {

class TimeServices {
public:
    static std::shared_ptr<const WallClock> Clock();
    static std::shared_ptr<const TimeZone> LocalZone();
    // Null restores the default.
    static void SetClock(std::shared_ptr<const WallClock> clock);
    static void SetLocalZone(std::shared_ptr<const TimeZone> zone);
};

// Installs a clock for the guard's lifetime, then puts the previous one back.
class ScopedWallClock {
public:
    explicit ScopedWallClock(std::shared_ptr<const WallClock> clock);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    std::shared_ptr<const WallClock> previous_;
};

// Installs a local zone for the guard's lifetime, then puts the previous one back.
class ScopedLocalZone {
public:
    explicit ScopedLocalZone(std::shared_ptr<const TimeZone> zone);
    ~ScopedLocalZone();
    ScopedLocalZone(const ScopedLocalZone&) = delete;
    ScopedLocalZone& operator=(const ScopedLocalZone&) = delete;

private:
    std::shared_ptr<const TimeZone> previous_;
};

}  // namespace engine
