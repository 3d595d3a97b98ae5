#pragma once
// The framework's dynamic value: none, a value of a value kind (compared by content), or a
// reference to an object.
#include "platform/reflect/Value.h"

namespace Tether {

using DynamicValue = engine::reflect::Value;

}  // namespace Tether
