/*
 * Turns the presence of a value into a boolean; the content plays no part, so false, 0 and an
 * empty text all count as present.
 */
#include "binding/converters/Converters.h"

#include "platform/core/Errors.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding::Converters {

DROPSTEP_REFLECT_CLASS(NullToBoolConverter, "Tether.DataBinding.Converters.NullToBoolConverter", engine::Object) {}

DynamicValue NullToBoolConverter::ConvertToTarget(const DynamicValue& value, TypeDescriptor,
                                                  const DynamicValue&) const {
    return !value.IsNone();
}

// Throws whatever it is given, so this converter does not suit a binding that writes back.
DynamicValue NullToBoolConverter::ConvertToSource(const DynamicValue&, TypeDescriptor, const DynamicValue&) const {
    throw engine::NotImplementedError("NullToBoolConverter converts towards the target only.");
}

}  // namespace Tether::DataBinding::Converters
