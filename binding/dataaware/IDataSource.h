#pragma once
// A source of data items that reports changes of its item list.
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
