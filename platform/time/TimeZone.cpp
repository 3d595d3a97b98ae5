/*
 * Builds a zone with a constant offset, named after that offset when no id is given.
 */
#include "platform/time/TimeZone.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

// "UTC+02:00", "UTC-05:30", "UTC".
std::string OffsetName(TimeSpan offset) {
    // Truncates toward zero, so an offset under a minute is named "UTC".
    const std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    if (minutes == 0) return "UTC";
    // The sign is printed separately, since -330 would otherwise make both the hours and the
    // minutes negative.
    const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
    char text[24];
    std::snprintf(text, sizeof text, "UTC%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                  static_cast<long long>(magnitude / 60), static_cast<long long>(magnitude % 60));
    return text;
}

}  // namespace

FixedOffsetTimeZone::FixedOffsetTimeZone(TimeSpan offset, std::string id)
    : offset_(offset), id_(id.empty() ? OffsetName(offset) : std::move(id)) {}

}  // namespace engine
