/*
 * Turns the absence of a value into a boolean, the opposite of NullToBoolConverter for the same
 * input: none gives true, while 0 or false gives false.
 */
#include "binding/converters/Converters.h"

#include "platform/core/Errors.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding::Converters {

DROPSTEP_REFLECT_CLASS(NullToBoolInverserConverter, "Tether.DataBinding.Converters.NullToBoolInverserConverter",
                       engine::Object) {}

DynamicValue NullToBoolInverserConverter::ConvertToTarget(const DynamicValue& value, TypeDescriptor,
                                                          const DynamicValue&) const {
    return value.IsNone();
}

// A boolean does not tell which value was there, so nothing can be handed back and the call
// throws.
DynamicValue NullToBoolInverserConverter::ConvertToSource(const DynamicValue&, TypeDescriptor,
                                                          const DynamicValue&) const {
    throw engine::NotImplementedError("NullToBoolInverserConverter converts towards the target only.");
}

}  // namespace Tether::DataBinding::Converters
