#pragma once
// The settings both ends of an event binding share: a scene object, the type name of one of
// its components, and a dotted member path from that component. A change of any setting
// drops the end's accessor; the next ensure builds a new one. Unlike a value binding's
// endpoint, the scene object itself is never the path's root: without a component name
// there is no instance.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>
#include <string>
#include <vector>

#include "binding/common/DynamicValue.h"
#include "binding/common/Observable.h"
#include "binding/common/PersistedObservables.h"

namespace Tether::DataBinding {

class MethodPathEndpoint : public Common::Observable<DynamicValue> {
public:
    MethodPathEndpoint();
    ~MethodPathEndpoint() override;

    const std::shared_ptr<Common::ObservableSceneObject>& Object() const { return _object; }
    const std::shared_ptr<Common::ObservableString>& ComponentName() const { return _componentName; }
    const std::shared_ptr<Common::ObservableString>& Path() const { return _path; }

    // Disposes and drops the accessor.
    virtual void ClearMemberAccessor() = 0;
    void Dispose() override;
    void OnAfterLoad() override;

protected:
    // The component the path starts from: none without a scene object or component name, and
    // (with a warning) when the object carries no component of that name.
    DynamicValue FindInstance() const;
    // The path's steps; empty for an empty path.
    std::vector<std::string> PathSteps() const;
    virtual void Subscribe();
    virtual void Unsubscribe();

    std::shared_ptr<Common::ObservableSceneObject> _object;
    std::shared_ptr<Common::ObservableString> _componentName;
    std::shared_ptr<Common::ObservableString> _path;

private:
    void Object_OnValueChanged(Common::ValueChangedEventArgs<engine::Ref<engine::SceneObject>>& e);
    void ComponentName_OnValueChanged(Common::ValueChangedEventArgs<std::string>& e);
    void Path_OnValueChanged(Common::ValueChangedEventArgs<std::string>& e);
};

}  // namespace Tether::DataBinding
