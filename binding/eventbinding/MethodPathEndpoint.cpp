/*
 * Holds the settings common to both ends of a binding and keeps the accessor in step with them.
 * Handlers on the three observables call ClearMemberAccessor, which the derived class supplies,
 * and the derived class later uses FindInstance and PathSteps to build a new accessor.
 * Subscriptions therefore have to follow the observables: they are moved after loading and removed
 * before the observables are released.
 */
#include "binding/eventbinding/MethodPathEndpoint.h"

#include "binding/databinding/MemberPath.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace Tether::DataBinding {

MethodPathEndpoint::MethodPathEndpoint()
    : _object(std::make_shared<Common::ObservableSceneObject>()),
      _componentName(std::make_shared<Common::ObservableString>()),
      _path(std::make_shared<Common::ObservableString>()) {
    // Handlers go on in the derived constructors, once the whole endpoint exists.
}

MethodPathEndpoint::~MethodPathEndpoint() = default;

void MethodPathEndpoint::Subscribe() {
    // Each observable may be null, as all three are after Dispose.
    if (_object) _object->OnValueChanged.Add(this, &MethodPathEndpoint::Object_OnValueChanged);
    if (_componentName) _componentName->OnValueChanged.Add(this, &MethodPathEndpoint::ComponentName_OnValueChanged);
    if (_path) _path->OnValueChanged.Add(this, &MethodPathEndpoint::Path_OnValueChanged);
}

void MethodPathEndpoint::Unsubscribe() {
    if (_object) _object->OnValueChanged.Remove(this, &MethodPathEndpoint::Object_OnValueChanged);
    if (_componentName) _componentName->OnValueChanged.Remove(this, &MethodPathEndpoint::ComponentName_OnValueChanged);
    if (_path) _path->OnValueChanged.Remove(this, &MethodPathEndpoint::Path_OnValueChanged);
}

void MethodPathEndpoint::OnAfterLoad() {
    Observable::OnAfterLoad();
    // The loader may have replaced the setting observables: the handlers belong on these.
    Unsubscribe();
    // Since the handlers were removed just before, an observable that the loader left in place
    // does not end up with each handler twice.
    Subscribe();
}

DynamicValue MethodPathEndpoint::FindInstance() const {
    engine::SceneObject* sceneObject = _object ? _object->Value().get() : nullptr;
    const std::string name = _componentName ? _componentName->Value() : std::string();
    // An unset object or name is treated as not configured yet and gives none without a warning;
    // only a name that fails to match is logged.
    if (!sceneObject || name.empty()) return {};
    const auto component = sceneObject->Find(name);
    if (!component) {
        engine::Log::Warning("Binding: ComponentName '" + name + "' not found on '" + sceneObject->ToString() + "'.");
        return {};
    }
    return DynamicValue(component.lock());
}

std::vector<std::string> MethodPathEndpoint::PathSteps() const {
    return SplitMemberPath(_path ? _path->Value() : std::string());
}

void MethodPathEndpoint::Dispose() {
    Observable::Dispose();
    // Handlers must come off before the pointers are reset, or they could no longer be reached and
    // a shared observable would keep calling this endpoint.
    Unsubscribe();
    ClearMemberAccessor();
    _object.reset();
    _componentName.reset();
    _path.reset();
}

void MethodPathEndpoint::Object_OnValueChanged(Common::ValueChangedEventArgs<engine::Ref<engine::SceneObject>>&) {
    // Nothing is rebuilt here. If object, component name and path change in a row with no ensure
    // between them, the accessor is built once, from the final settings, and never from a
    // half-changed mix.
    ClearMemberAccessor();
}

void MethodPathEndpoint::ComponentName_OnValueChanged(Common::ValueChangedEventArgs<std::string>&) {
    ClearMemberAccessor();
}

void MethodPathEndpoint::Path_OnValueChanged(Common::ValueChangedEventArgs<std::string>&) { ClearMemberAccessor(); }

}  // namespace Tether::DataBinding
