#pragma once
// What changed in a data source's item list: the items added, removed and modified, each a
// list or none (none when the source does not say).
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>
#include <vector>

#include "binding/common/DynamicValue.h"
#include "binding/common/EventArgs.h"

namespace Tether::DataAware {

class DataSourceChangedEventArgs : public Common::EventArgs {
public:
    using Items = std::shared_ptr<std::vector<DynamicValue>>;

    Items Added;
    Items Removed;
    Items Modified;
};

}  // namespace Tether::DataAware
