#pragma once
// Whether a value is none. One way only: the reverse conversion always fails.
#include "binding/databinding/IValueConverter.h"
#include "platform/core/Object.h"

namespace Tether::DataBinding::Converters {

class NullToBoolInverserConverter final : public engine::Object, public IValueConverter {
    DROPSTEP_OBJECT(NullToBoolInverserConverter)
public:
    DynamicValue ConvertToTarget(const DynamicValue& value, TypeDescriptor targetType,
                                 const DynamicValue& parameter) const override;
    DynamicValue ConvertToSource(const DynamicValue& value, TypeDescriptor sourceType,
                                 const DynamicValue& parameter) const override;
};

}  // namespace Tether::DataBinding::Converters
