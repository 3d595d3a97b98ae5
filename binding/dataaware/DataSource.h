#pragma once
// The base of data-source components: subclasses supply the items and call
// OnDataSourceChanged() when the list changed.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "binding/dataaware/IDataSource.h"
#include "platform/core/Component.h"

namespace Tether::DataAware {

class DataSource : public engine::Component, public IDataSource {
    DROPSTEP_OBJECT(DataSource)
public:
    void AddDataSourceChanged(const engine::HandlerKey& key, DataSourceChangedEvent::Callback handler) override {
        DataSourceChanged.Add(key, std::move(handler));
    }
    void RemoveDataSourceChanged(const engine::HandlerKey& key) override { DataSourceChanged.Remove(key); }

    DataSourceChangedEvent DataSourceChanged;

protected:
    DataSource() = default;
    // Tells the subscribers that the items changed, without saying which.
    void OnDataSourceChanged();
};

}  // namespace Tether::DataAware
