#pragma once
// A rotation as the text forms of x, y, z and w joined with ",", and such a text read back.
#include "binding/databinding/IValueConverter.h"
#include "platform/core/Object.h"

namespace Tether::DataBinding::Converters {

class QuaternionToStringConverter final : public engine::Object, public IValueConverter {
    DROPSTEP_OBJECT(QuaternionToStringConverter)
public:
    DynamicValue ConvertToTarget(const DynamicValue& value, TypeDescriptor targetType,
                                 const DynamicValue& parameter) const override;
    DynamicValue ConvertToSource(const DynamicValue& value, TypeDescriptor sourceType,
                                 const DynamicValue& parameter) const override;
};

}  // namespace Tether::DataBinding::Converters
