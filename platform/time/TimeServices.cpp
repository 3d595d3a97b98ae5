/*
 * Keeps one process-wide clock and one local zone behind a single mutex, filling either with its
 * default on the first request that finds it empty. Callers receive shared pointers, so an object
 * they hold stays alive after a setter swaps the entry. The scoped guards save the current entry,
 * install theirs and put the saved one back, so nested guards must end in reverse order of
 * creation.
 */
#include "platform/time/TimeServices.h"

#include <mutex>
#include <utility>

#include "platform/time/IcuTimeZone.h"

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::shared_ptr<const WallClock> clock;
    std::shared_ptr<const TimeZone> zone;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::shared_ptr<const WallClock> TimeServices::Clock() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    // Checked and filled under the lock, so concurrent first callers share one instance.
    if (!registry.clock) registry.clock = std::make_shared<SystemWallClock>();
    return registry.clock;
}

std::shared_ptr<const TimeZone> TimeServices::LocalZone() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    if (!registry.zone) registry.zone = IcuTimeZone::Host();
    return registry.zone;
}

void TimeServices::SetClock(std::shared_ptr<const WallClock> clock) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.clock = std::move(clock);
}

void TimeServices::SetLocalZone(std::shared_ptr<const TimeZone> zone) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.zone = std::move(zone);
}

// The old clock must be saved before the body replaces it.
ScopedWallClock::ScopedWallClock(std::shared_ptr<const WallClock> clock) : previous_(TimeServices::Clock()) {
    TimeServices::SetClock(std::move(clock));
}

ScopedWallClock::~ScopedWallClock() { TimeServices::SetClock(std::move(previous_)); }

ScopedLocalZone::ScopedLocalZone(std::shared_ptr<const TimeZone> zone) : previous_(TimeServices::LocalZone()) {
    TimeServices::SetLocalZone(std::move(zone));
}

ScopedLocalZone::~ScopedLocalZone() { TimeServices::SetLocalZone(std::move(previous_)); }

}  // namespace engine
