#pragma once
// A 32-bit integer shown as its text form, and text read back as a 32-bit integer, 0 when it does not parse.
#include "binding/databinding/IValueConverter.h"
#include "platform/core/Object.h"

namespace Tether::DataBinding::Converters {

class IntToStringConverter final : public engine::Object, public IValueConverter {
    DROPSTEP_OBJECT(IntToStringConverter)
public:
    DynamicValue ConvertToTarget(const DynamicValue& value, TypeDescriptor targetType,
                                 const DynamicValue& parameter) const override;
    DynamicValue ConvertToSource(const DynamicValue& value, TypeDescriptor sourceType,
                                 const DynamicValue& parameter) const override;
};

}  // namespace Tether::DataBinding::Converters
