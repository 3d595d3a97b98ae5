#pragma once
// The value placed into the parameter used as a composite format ("Level {0}"); without a format the value passes unchanged, both ways.
#include "binding/databinding/IValueConverter.h"
#include "platform/core/Object.h"

namespace Tether::DataBinding::Converters {

class StringFormatConverter final : public engine::Object, public IValueConverter {
    DROPSTEP_OBJECT(StringFormatConverter)
public:
    DynamicValue ConvertToTarget(const DynamicValue& value, TypeDescriptor targetType,
                                 const DynamicValue& parameter) const override;
    DynamicValue ConvertToSource(const DynamicValue& value, TypeDescriptor sourceType,
                                 const DynamicValue& parameter) const override;
};

}  // namespace Tether::DataBinding::Converters
