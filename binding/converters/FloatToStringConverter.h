#pragma once
// Any value shown as its text form (none as the empty text), and text read back as a 32-bit float, 0 when it does not parse.
#include "binding/databinding/IValueConverter.h"
#include "platform/core/Object.h"

namespace Tether::DataBinding::Converters {

class FloatToStringConverter final : public engine::Object, public IValueConverter {
    DROPSTEP_OBJECT(FloatToStringConverter)
public:
    DynamicValue ConvertToTarget(const DynamicValue& value, TypeDescriptor targetType,
                                 const DynamicValue& parameter) const override;
    DynamicValue ConvertToSource(const DynamicValue& value, TypeDescriptor sourceType,
                                 const DynamicValue& parameter) const override;
};

}  // namespace Tether::DataBinding::Converters
