#pragma once
// Whether a value is present. One way only: the reverse conversion always fails.
#include "binding/databinding/IValueConverter.h"
#include "platform/core/Object.h"

namespace Tether::DataBinding::Converters {

class NullToBoolConverter final : public engine::Object, public IValueConverter {
    DROPSTEP_OBJECT(NullToBoolConverter)
public:
    DynamicValue ConvertToTarget(const DynamicValue& value, TypeDescriptor targetType,
                                 const DynamicValue& parameter) const override;
    DynamicValue ConvertToSource(const DynamicValue& value, TypeDescriptor sourceType,
                                 const DynamicValue& parameter) const override;
};

}  // namespace Tether::DataBinding::Converters
