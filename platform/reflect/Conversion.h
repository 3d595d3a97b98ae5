#pragma once
// The type-conversion facility used by member-path writes: a value converts to text (its
// text form in the current culture), and a number (integer or floating point of any width)
// converts to any other primitive number kind, boolean or character. Nothing else converts;
// in particular text never converts to a number here.
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/Value.h"

namespace engine::reflect {

bool CanConvert(const Value& value, const TypeInfo& target);
// The converted value; none when CanConvert is false.
Value Convert(const Value& value, const TypeInfo& target);

}  // namespace engine::reflect
