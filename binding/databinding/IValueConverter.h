#pragma once
// The single-value converter contract: a value read from one side of a binding becomes the
// value written to the other. The type is the declared type of the member written (none when
// unresolved); the parameter is the binding's converter parameter.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "binding/common/DynamicValue.h"
#include "binding/databinding/TypeDescriptor.h"

namespace Tether::DataBinding {

class IValueConverter {
public:
    virtual ~IValueConverter() = default;
    virtual DynamicValue ConvertToTarget(const DynamicValue& value, TypeDescriptor targetType,
                                         const DynamicValue& parameter) const = 0;
    virtual DynamicValue ConvertToSource(const DynamicValue& value, TypeDescriptor sourceType,
                                         const DynamicValue& parameter) const = 0;
};

}  // namespace Tether::DataBinding
