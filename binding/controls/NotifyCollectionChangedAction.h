#pragma once
// What a collection change did.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>

#include "platform/reflect/Registration.h"

namespace Tether::Controls {

enum class NotifyCollectionChangedAction : std::int32_t { Add = 0, Remove = 1, Replace = 2, Move = 3, Reset = 4 };
DROPSTEP_DECLARE_TYPE(NotifyCollectionChangedAction);

}  // namespace Tether::Controls
