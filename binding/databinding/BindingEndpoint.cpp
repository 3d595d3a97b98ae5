#include "binding/databinding/BindingEndpoint.h"

#include <algorithm>

#include "binding/databinding/IMultiValueConverter.h"
#include "binding/databinding/IValueConverter.h"
#include "binding/databinding/MemberPath.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding {

namespace {

const std::string& TextOf(const std::shared_ptr<Common::ObservableString>& text) {
    static const std::string empty;
    return text ? text->Value() : empty;
}

}  // namespace

DROPSTEP_REFLECT_CLASS(BindingEndpoint, "Tether.DataBinding.BindingEndpoint", engine::Object) {
    type.Authored<&BindingEndpoint::_object>("_object")
        .Authored<&BindingEndpoint::_componentName>("_componentName")
        .Authored<&BindingEndpoint::_path>("_path")
        .Authored<&BindingEndpoint::_forcePropertyPath>("_forcePropertyPath")
        .Property<&BindingEndpoint::Object, &BindingEndpoint::SetObject>("Object")
        .Property<&BindingEndpoint::ComponentName, &BindingEndpoint::SetComponentName>("ComponentName")
        .Property<&BindingEndpoint::Path, &BindingEndpoint::SetPath>("Path")
        .Property<&BindingEndpoint::HasChanged>("HasChanged");
}

BindingEndpoint::BindingEndpoint()
    : _object(std::make_shared<Common::ObservableSceneObject>()),
      _componentName(std::make_shared<Common::ObservableString>()),
      _path(std::make_shared<Common::ObservableString>()) {
    Subscribe();
}

BindingEndpoint::~BindingEndpoint() { Unsubscribe(); }

void BindingEndpoint::Subscribe() {
    if (_object) _object->OnValueChanged.Add(this, &BindingEndpoint::Object_OnValueChanged);
    if (_componentName) _componentName->OnValueChanged.Add(this, &BindingEndpoint::ComponentName_OnValueChanged);
    if (_path) _path->OnValueChanged.Add(this, &BindingEndpoint::Path_OnValueChanged);
}

void BindingEndpoint::Unsubscribe() {
    if (_object) _object->OnValueChanged.Remove(this, &BindingEndpoint::Object_OnValueChanged);
    if (_componentName) _componentName->OnValueChanged.Remove(this, &BindingEndpoint::ComponentName_OnValueChanged);
    if (_path) _path->OnValueChanged.Remove(this, &BindingEndpoint::Path_OnValueChanged);
}

void BindingEndpoint::OnAfterLoad() {
    Observable::OnAfterLoad();
    // The loader may have replaced the setting observables made by the constructor: the
    // handlers belong on the ones held now, once each.
    Unsubscribe();
    Subscribe();
}

bool BindingEndpoint::UsesComponent() const {
    const std::string& name = TextOf(_componentName);
    return !name.empty() && name != Notset;
}

engine::Ref<engine::Component> BindingEndpoint::FindComponent() const {
    engine::SceneObject* sceneObject = _object ? _object->Value().get() : nullptr;
    return sceneObject ? sceneObject->Find(TextOf(_componentName)) : nullptr;
}

void BindingEndpoint::BuildMemberAccessor() {
    engine::SceneObject* sceneObject = _object ? _object->Value().get() : nullptr;
    if (!sceneObject) return;
    const std::string& path = TextOf(_path);
    DynamicValue root;
    if (UsesComponent()) {
        const auto component = FindComponent();
        if (!component) {
            engine::Log::Warning("Binding: ComponentName '" + TextOf(_componentName) + "' not found on '" +
                                 sceneObject->ToString() + "'.");
            return;
        }
        root = DynamicValue(component.lock());
    } else {
        root = DynamicValue(sceneObject->shared_from_this());
    }
    if (path.empty()) return;
    _memberAccessor.emplace(root, SplitMemberPath(path));
}

void BindingEndpoint::DropMemberAccessor() {
    if (!_memberAccessor) return;
    _memberAccessor->Dispose();
    _memberAccessor.reset();
}

void BindingEndpoint::RefreshWithoutAccessor() {
    if (MemberAccessor* accessor = GetMemberAccessor())
        ReadThrough(*accessor);
    else if (UsesComponent() && _object && _object->Value())
        SetValue(DynamicValue(FindComponent().lock()));
}

void BindingEndpoint::Update(const DynamicValue& value) {
    if (MemberAccessor* accessor = GetMemberAccessor()) accessor->Set(value);
}

void BindingEndpoint::Update(const List& bindingEndpoints, const DynamicValue& converter,
                             const DynamicValue& converterParameter, UpdateDirection direction, bool forceUpdate) {
    const auto changed = [](const auto& endpoint) { return endpoint->HasChanged(); };
    if (!forceUpdate && std::none_of(bindingEndpoints.begin(), bindingEndpoints.end(), changed)) return;
    MemberAccessor* accessor = GetMemberAccessor();
    if (!accessor || bindingEndpoints.empty()) return;
    if (converter.IsNone() && bindingEndpoints.size() == 1)
        accessor->Set(bindingEndpoints.front()->Value());
    else
        accessor->Set(Convert(bindingEndpoints, converter, converterParameter, direction));
}

DynamicValue BindingEndpoint::Convert(const List& endpoints, const DynamicValue& converter,
                                      const DynamicValue& parameter, UpdateDirection direction) const {
    // The declared type of the member the first path step names.
    const engine::reflect::TypeInfo* type = _memberAccessor->MemberType();
    const bool toTarget = direction == UpdateDirection::ToTarget;
    if (converter.IsNone()) {  // several read endpoints: one alone passes unconverted
        engine::Log::Error("No IMultiValueConverter provided.");
        return {};
    }
    if (endpoints.size() > 1) {
        const auto* multi = dynamic_cast<const IMultiValueConverter*>(converter.AsObject());
        if (!multi) return {};
        std::vector<DynamicValue> values;
        values.reserve(endpoints.size());
        for (const auto& endpoint : endpoints) values.push_back(endpoint->Value());
        return toTarget ? multi->ConvertToTarget(values, type, parameter)
                        : multi->ConvertToSource(values, type, parameter);
    }
    const auto* single = dynamic_cast<const IValueConverter*>(converter.AsObject());
    if (!single) return {};
    const DynamicValue& value = endpoints.front()->Value();
    return toTarget ? single->ConvertToTarget(value, type, parameter) : single->ConvertToSource(value, type, parameter);
}

void BindingEndpoint::Dispose() {
    Observable::Dispose();
    Unsubscribe();
    DropMemberAccessor();
    _object.reset();
    _componentName.reset();
    _path.reset();
}

void BindingEndpoint::Object_OnValueChanged(Common::ValueChangedEventArgs<engine::Ref<engine::SceneObject>>&) {
    DropMemberAccessor();
}

void BindingEndpoint::ComponentName_OnValueChanged(Common::ValueChangedEventArgs<std::string>&) {
    DropMemberAccessor();
}

void BindingEndpoint::Path_OnValueChanged(Common::ValueChangedEventArgs<std::string>&) { DropMemberAccessor(); }

}  // namespace Tether::DataBinding
