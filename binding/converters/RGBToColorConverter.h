#pragma once
// A colour from the first three values as red, green and blue (32-bit floats; none or missing counts as 0) with alpha 255. One way only: the reverse gives 0.
#include "binding/databinding/IMultiValueConverter.h"
#include "platform/core/Object.h"

namespace Tether::DataBinding::Converters {

class RGBToColorConverter final : public engine::Object, public IMultiValueConverter {
    DROPSTEP_OBJECT(RGBToColorConverter)
public:
    DynamicValue ConvertToTarget(std::span<const DynamicValue> values, TypeDescriptor targetType,
                                 const DynamicValue& parameter) const override;
    DynamicValue ConvertToSource(std::span<const DynamicValue> values, TypeDescriptor sourceType,
                                 const DynamicValue& parameter) const override;
};

}  // namespace Tether::DataBinding::Converters
