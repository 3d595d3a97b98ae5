#pragma once
// A source of data items that reports changes of its item list.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <vector>

#include "binding/common/DynamicValue.h"
#include "binding/dataaware/DataSourceChangedEventArgs.h"
#include "platform/reflect/Event.h"
#include "platform/reflect/Object.h"

namespace Tether::DataAware {

using DataSourceChangedEvent = engine::Event<engine::Object*, const DataSourceChangedEventArgs&>;

class IDataSource {
public:
    virtual ~IDataSource() = default;
    virtual void AddDataSourceChanged(const engine::HandlerKey& key, DataSourceChangedEvent::Callback handler) = 0;
    virtual void RemoveDataSourceChanged(const engine::HandlerKey& key) = 0;
    virtual std::vector<DynamicValue> GetItems() const = 0;
};

}  // namespace Tether::DataAware
