/*
 * Converts 32-bit integers to text and back; the way to text is strict about the value's kind, the
 * way back takes whatever has a readable text.
 */
#include "binding/converters/Converters.h"

#include "binding/converters/ConverterValues.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding::Converters {

DROPSTEP_REFLECT_CLASS(IntToStringConverter, "Tether.DataBinding.Converters.IntToStringConverter", engine::Object) {}

DynamicValue IntToStringConverter::ConvertToTarget(const DynamicValue& value, TypeDescriptor,
                                                   const DynamicValue&) const {
    if (value.IsNone()) return {};
    return TextForm(Unbox<std::int32_t>(value, engine::reflect::Int32Type()));
}

DynamicValue IntToStringConverter::ConvertToSource(const DynamicValue& value, TypeDescriptor,
                                                   const DynamicValue&) const {
    // None becomes 0 here although it stays none towards the target, so none does not survive a
    // round trip.
    if (value.IsNone()) return std::int32_t{0};
    return ParseInt32(TextForm(value)).value_or(0);
}

}  // namespace Tether::DataBinding::Converters
