/*
 * Raises the change event with its item lists unset, and builds no event data when nobody listens.
 */
#include "binding/dataaware/DataSource.h"

#include "platform/reflect/Registration.h"

namespace Tether::DataAware {

DROPSTEP_REFLECT_CLASS(DataSource, "Tether.DataAware.DataSource", engine::Component) {}

void DataSource::OnDataSourceChanged() {
    if (!DataSourceChanged.HasListeners()) return;
    DataSourceChanged.Raise(this, DataSourceChangedEventArgs());
}

}  // namespace Tether::DataAware
