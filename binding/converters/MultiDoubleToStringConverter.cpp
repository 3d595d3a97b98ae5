/*
 * Multiplies a sequence of 64-bit floats; despite the class name the result stays a number and is
 * not turned into text.
 */
#include "binding/converters/Converters.h"

#include "binding/converters/ConverterValues.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding::Converters {

DROPSTEP_REFLECT_CLASS(MultiDoubleToStringConverter, "Tether.DataBinding.Converters.MultiDoubleToStringConverter",
                       engine::Object) {}

DynamicValue MultiDoubleToStringConverter::ConvertToTarget(std::span<const DynamicValue> values, TypeDescriptor,
                                                           const DynamicValue&) const {
    // A single value is not passed through: fewer than two give none.
    if (values.size() < 2) return {};
    double product = Unbox<double>(values.front(), engine::reflect::DoubleType());
    // The first value seeds the product: 2, 3 and 4 run 2, 6, 24. A none among them raises an
    // invalid-cast error.
    for (const auto& value : values.subspan(1)) product *= Unbox<double>(value, engine::reflect::DoubleType());
    return product;
}

DynamicValue MultiDoubleToStringConverter::ConvertToSource(std::span<const DynamicValue>, TypeDescriptor,
                                                           const DynamicValue&) const {
    return {};
}

}  // namespace Tether::DataBinding::Converters
