#pragma once
// Which object template shows values of one runtime type (its short name, without namespace)
// in a content control, and whether the shown object may be kept for reuse.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>
#include <string>

#include "binding/common/PersistedObservables.h"
#include "platform/reflect/Object.h"

namespace Tether::Controls {

class DataTemplate : public engine::Object {
    DROPSTEP_OBJECT(DataTemplate)
public:
    std::shared_ptr<Common::ObservableSceneObject> Template = std::make_shared<Common::ObservableSceneObject>();
    bool AllowCaching = true;
    std::string DataType;
    // Not used by the controls.
    std::string Key;
};

}  // namespace Tether::Controls
