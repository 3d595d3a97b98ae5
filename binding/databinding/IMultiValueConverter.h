#pragma once
// The multi-value converter contract: the values of all read endpoints of a binding, in list
// order, become the one value written to the other side.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <span>

#include "binding/common/DynamicValue.h"
#include "binding/databinding/TypeDescriptor.h"

namespace Tether::DataBinding {

class IMultiValueConverter {
public:
    virtual ~IMultiValueConverter() = default;
    virtual DynamicValue ConvertToTarget(std::span<const DynamicValue> values, TypeDescriptor targetType,
                                         const DynamicValue& parameter) const = 0;
    virtual DynamicValue ConvertToSource(std::span<const DynamicValue> values, TypeDescriptor sourceType,
                                         const DynamicValue& parameter) const = 0;
};

}  // namespace Tether::DataBinding
