#pragma once
// What the converters share: values as text in the current culture, numbers read from text
// in the current culture, and unboxing a value of the one kind a converter names.
#include <optional>
#include <string>
#include <string_view>

#include "binding/common/DynamicValue.h"
#include "platform/core/Errors.h"
#include "platform/reflect/TypeInfo.h"

namespace Tether::DataBinding::Converters {

// The value's own text form in the current culture; empty for none.
std::string TextForm(const DynamicValue& value);

std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<std::int32_t> ParseInt32(std::string_view text);

[[noreturn]] void ThrowInvalidCast(const DynamicValue& value, const engine::reflect::TypeInfo& expected);

// The value held, when it is of kind T; an invalid-cast error for a value of any other kind.
template <class T> T Unbox(const DynamicValue& value, const engine::reflect::TypeInfo& expected) {
    if (const T* held = value.TryGet<T>(); held && !value.IsNone()) return *held;
    ThrowInvalidCast(value, expected);
}

}  // namespace Tether::DataBinding::Converters
