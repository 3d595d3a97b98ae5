#pragma once
// An object that presents one data item: the item is handed in and can be asked back.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "binding/common/DynamicValue.h"

namespace Tether::DataAware {

class IDataAware {
public:
    virtual ~IDataAware() = default;
    virtual void SetData(const DynamicValue& data) = 0;
    virtual DynamicValue GetData() const = 0;
};

}  // namespace Tether::DataAware
