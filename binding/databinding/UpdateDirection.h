#pragma once
// The way one value flows, as told to endpoints and converters.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>

#include "platform/reflect/Registration.h"

namespace Tether::DataBinding {

enum class UpdateDirection : std::int32_t { ToTarget = 0, ToSource = 1 };
DROPSTEP_DECLARE_TYPE(UpdateDirection);

}  // namespace Tether::DataBinding
