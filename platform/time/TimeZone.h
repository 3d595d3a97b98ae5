#pragma once
// A local time zone: the offset from UTC in force at an instant, and the offset to apply
// to a wall-clock local time.
#include <cstdint>
#include <string>

#include "platform/time/TimeSpan.h"

namespace engine {

class TimeZone {
public:
    virtual ~TimeZone() = default;
    virtual const std::string& Id() const = 0;
    // Offset (local minus UTC) in force at the UTC instant given in ticks.
    virtual TimeSpan OffsetAtUtc(std::int64_t utcTicks) const = 0;
    // Offset for a local wall-clock time given in ticks. A time in a repeated hour (clocks
    // set back) counts as standard time; a time in a skipped hour (clocks set forward)
    // takes the offset in force before the change.
    virtual TimeSpan OffsetAtLocal(std::int64_t localTicks) const = 0;
};

// The same offset all year round.
class FixedOffsetTimeZone final : public TimeZone {
public:
    explicit FixedOffsetTimeZone(TimeSpan offset, std::string id = "");
    const std::string& Id() const override { return id_; }
    TimeSpan OffsetAtUtc(std::int64_t) const override { return offset_; }
    TimeSpan OffsetAtLocal(std::int64_t) const override { return offset_; }

private:
    TimeSpan offset_;
    std::string id_;
};

}  // namespace engine
