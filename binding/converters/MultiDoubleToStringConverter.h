#pragma once
// The product of all values, each a 64-bit float, as a 64-bit float. One way only: the reverse gives none.
#include "binding/databinding/IMultiValueConverter.h"
#include "platform/core/Object.h"

namespace Tether::DataBinding::Converters {

class MultiDoubleToStringConverter final : public engine::Object, public IMultiValueConverter {
    DROPSTEP_OBJECT(MultiDoubleToStringConverter)
public:
    DynamicValue ConvertToTarget(std::span<const DynamicValue> values, TypeDescriptor targetType,
                                 const DynamicValue& parameter) const override;
    DynamicValue ConvertToSource(std::span<const DynamicValue> values, TypeDescriptor sourceType,
                                 const DynamicValue& parameter) const override;
};

}  // namespace Tether::DataBinding::Converters
