#pragma once
// The type handed to converters: the declared type of the member written, or none.
#include "platform/reflect/TypeInfo.h"

namespace Tether::DataBinding {

using TypeDescriptor = const engine::reflect::TypeInfo*;

}  // namespace Tether::DataBinding
