/*
 * Converts 64-bit floats to text and back in the current culture; none passes through as none in
 * both directions.
 */
#include "binding/converters/Converters.h"

#include "binding/converters/ConverterValues.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding::Converters {

DROPSTEP_REFLECT_CLASS(DoubleToStringConverter, "Tether.DataBinding.Converters.DoubleToStringConverter",
                       engine::Object) {}

DynamicValue DoubleToStringConverter::ConvertToTarget(const DynamicValue& value, TypeDescriptor,
                                                      const DynamicValue&) const {
    if (value.IsNone()) return {};
    // Unbox is strict: an integer 3 raises an invalid-cast error here rather than being widened to
    // 3.0.
    return TextForm(Unbox<double>(value, engine::reflect::DoubleType()));
}

DynamicValue DoubleToStringConverter::ConvertToSource(const DynamicValue& value, TypeDescriptor,
                                                      const DynamicValue&) const {
    if (value.IsNone()) return {};
    const auto number = ParseDouble(TextForm(value));
    // Unlike in the float and integer converters, unreadable text is an error here, not 0.
    if (!number) throw engine::FormatError("Input string was not in a correct format.");
    return *number;
}

}  // namespace Tether::DataBinding::Converters
