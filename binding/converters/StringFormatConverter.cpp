/*
 * Formats a value through a composite format taken from the parameter; the way back does not undo
 * the formatting and hands over the value as given.
 */
#include "binding/converters/Converters.h"

#include "binding/converters/CompositeFormat.h"
#include "binding/converters/ConverterValues.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding::Converters {

DROPSTEP_REFLECT_CLASS(StringFormatConverter, "Tether.DataBinding.Converters.StringFormatConverter", engine::Object) {}

DynamicValue StringFormatConverter::ConvertToTarget(const DynamicValue& value, TypeDescriptor,
                                                    const DynamicValue& parameter) const {
    const std::string format = TextForm(parameter);
    // A none parameter and an empty one both end here, and the value keeps its own kind instead of
    // becoming text.
    if (format.empty()) return value;
    return FormatComposite(format, value);
}

DynamicValue StringFormatConverter::ConvertToSource(const DynamicValue& value, TypeDescriptor,
                                                    const DynamicValue&) const {
    return value;
}

}  // namespace Tether::DataBinding::Converters
