#pragma once
// The parameter's text followed by the value's text. One way only: the reverse gives none.
#include "binding/databinding/IValueConverter.h"
#include "platform/core/Object.h"

namespace Tether::DataBinding::Converters {

class PrependStringConverter final : public engine::Object, public IValueConverter {
    DROPSTEP_OBJECT(PrependStringConverter)
public:
    DynamicValue ConvertToTarget(const DynamicValue& value, TypeDescriptor targetType,
                                 const DynamicValue& parameter) const override;
    DynamicValue ConvertToSource(const DynamicValue& value, TypeDescriptor sourceType,
                                 const DynamicValue& parameter) const override;
};

}  // namespace Tether::DataBinding::Converters
