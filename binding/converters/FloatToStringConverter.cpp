/*
 * Converts both ways through the value's text and never unboxes, so no kind of value is refused
 * with a cast error.
 */
#include "binding/converters/Converters.h"

#include "binding/converters/ConverterValues.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding::Converters {

DROPSTEP_REFLECT_CLASS(FloatToStringConverter, "Tether.DataBinding.Converters.FloatToStringConverter", engine::Object) {
}

DynamicValue FloatToStringConverter::ConvertToTarget(const DynamicValue& value, TypeDescriptor,
                                                     const DynamicValue&) const {
    return TextForm(value);
}

DynamicValue FloatToStringConverter::ConvertToSource(const DynamicValue& value, TypeDescriptor,
                                                     const DynamicValue&) const {
    if (value.IsNone()) return 0.0f;
    // Going through text lets a boxed number come back too: an integer 3 becomes "3" and then
    // 3.0f.
    return ParseFloat(TextForm(value)).value_or(0.0f);
}

}  // namespace Tether::DataBinding::Converters
