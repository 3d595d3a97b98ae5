#pragma once
// What landing on a cube means.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>

#include "platform/reflect/Registration.h"

enum class CubeType : std::int32_t { simple = 0, jump = 1, victory = 2, bomb = 3 };
DROPSTEP_DECLARE_TYPE(CubeType);
