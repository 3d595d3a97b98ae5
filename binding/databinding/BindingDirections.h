#pragma once
// Which sides of a binding are read and which are written.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>

#include "platform/reflect/Registration.h"

namespace Tether::DataBinding {

enum class BindingDirections : std::int32_t {
    SourceToTarget = 0,  // sources are read, targets are written
    TargetToSource = 1,  // targets are read, sources are written
    Both = 2,            // sources first; targets only when no source changed
};
DROPSTEP_DECLARE_TYPE(BindingDirections);

}  // namespace Tether::DataBinding
