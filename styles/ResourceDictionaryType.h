#pragma once
// The four tables of a resource dictionary.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>

#include "platform/reflect/Registration.h"

namespace Hueset {

enum class ResourceDictionaryType : std::int32_t { Color = 0, ColorBlock = 1, Font = 2, FontData = 3 };
DROPSTEP_DECLARE_TYPE(ResourceDictionaryType);

}  // namespace Hueset
