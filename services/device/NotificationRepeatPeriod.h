#pragma once
// How often a local notification repeats; the values are powers of two.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>

#include "platform/reflect/Registration.h"

namespace Corvane::Utils {

enum class NotificationRepeatPeriod : std::int32_t {
    None = 0,
    Year = 4,
    Month = 8,
    Day = 16,
    Hour = 32,
    Minute = 64,
    Second = 128,
    Week = 256,
    Quarter = 2048,
};
DROPSTEP_DECLARE_TYPE(NotificationRepeatPeriod);

}  // namespace Corvane::Utils
