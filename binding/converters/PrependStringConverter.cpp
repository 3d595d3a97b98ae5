/*
 * Builds a text out of the parameter and the value with no separator between them, so a wanted
 * space must be part of the parameter.
 */
#include "binding/converters/Converters.h"

#include "binding/converters/ConverterValues.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding::Converters {

DROPSTEP_REFLECT_CLASS(PrependStringConverter, "Tether.DataBinding.Converters.PrependStringConverter", engine::Object) {
}

DynamicValue PrependStringConverter::ConvertToTarget(const DynamicValue& value, TypeDescriptor,
                                                     const DynamicValue& parameter) const {
    // A none value gives the empty text rather than the bare prefix.
    if (value.IsNone()) return std::string();
    return TextForm(parameter) + TextForm(value);
}

DynamicValue PrependStringConverter::ConvertToSource(const DynamicValue&, TypeDescriptor, const DynamicValue&) const {
    return {};
}

}  // namespace Tether::DataBinding::Converters
