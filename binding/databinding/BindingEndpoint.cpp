/*
 * Reads and writes one member of a scene object, or of a component on it, for a binding. The
 * settings give the holder and the path; the member is built from them at the first read or write
 * and kept until a setting changes. Refreshing carries the member's value into the endpoint's own,
 * while updating writes the values of other endpoints, converted if need be, into the member.
 * Dropping the member also lets go the record a binding compiled from it.
 */
#include "binding/databinding/BindingEndpoint.h"

#include <algorithm>

#include "binding/databinding/Binding.h"
#include "binding/databinding/IMultiValueConverter.h"
#include "binding/databinding/IValueConverter.h"
#include "binding/databinding/MemberPath.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding {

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

BindingEndpoint::BindingEndpoint() = default;

BindingEndpoint::BindingEndpoint(engine::Ref<engine::SceneObject> object, std::string componentName, std::string path)
    : _object{std::move(object)}, _componentName{std::move(componentName)}, _path{std::move(path)} {}

// The binding keeps plain pointers to the endpoints it compiled, so it must let its record go
// before this one is gone.
BindingEndpoint::~BindingEndpoint() {
    Unsubscribe();
    if (compiledInto_) RecompileBinding();
}

void BindingEndpoint::RecompileBinding() { compiledInto_->Recompile(); }

// Gives an empty record when there is no member or the path has several steps; the accessor of a
// single step is the one form that can be read in place.
FlatMember BindingEndpoint::CompileFlat() {
    if (!ReachMember() || chain_) return {};
    return FlatMember(direct_);
}

// From the first call on, the observables hold the settings and the plain fields go stale until
// the next persist. They are stored before Subscribe runs, because it reads them through
// observables_.
BindingEndpoint::SettingObservables& BindingEndpoint::Observables() const {
    if (!observables_) {
        observables_ = std::make_unique<SettingObservables>(
            SettingObservables{Common::ObservableFrom<Common::ObservableSceneObject>(_object._value),
                               Common::ObservableFrom<Common::ObservableString>(_componentName._value),
                               Common::ObservableFrom<Common::ObservableString>(_path._value)});
        Subscribe();
    }
    return *observables_;
}

// Once observables exist the plain field is no longer consulted, even if the observable itself is
// null: that reads as no object.
engine::SceneObject* BindingEndpoint::SceneObject() const {
    if (!observables_) return _object._value.get();
    return observables_->object ? observables_->object->Value().get() : nullptr;
}

const std::string& BindingEndpoint::ComponentNameText() const {
    return observables_ ? Common::TextOf(observables_->componentName) : _componentName._value;
}

const std::string& BindingEndpoint::PathText() const {
    return observables_ ? Common::TextOf(observables_->path) : _path._value;
}

// Subscribes to the observables made from the settings; a const endpoint makes them on request.
void BindingEndpoint::Subscribe() const {
    auto* self = const_cast<BindingEndpoint*>(this);
    const SettingObservables& settings = *observables_;
    if (settings.object) settings.object->OnValueChanged.Add(self, &BindingEndpoint::Object_OnValueChanged);
    if (settings.componentName)
        settings.componentName->OnValueChanged.Add(self, &BindingEndpoint::ComponentName_OnValueChanged);
    if (settings.path) settings.path->OnValueChanged.Add(self, &BindingEndpoint::Path_OnValueChanged);
}

void BindingEndpoint::Unsubscribe() {
    if (!observables_) return;
    const SettingObservables& settings = *observables_;
    if (settings.object) settings.object->OnValueChanged.Remove(this, &BindingEndpoint::Object_OnValueChanged);
    if (settings.componentName)
        settings.componentName->OnValueChanged.Remove(this, &BindingEndpoint::ComponentName_OnValueChanged);
    if (settings.path) settings.path->OnValueChanged.Remove(this, &BindingEndpoint::Path_OnValueChanged);
}

// Copies the observables' current values back into the plain fields, which are the authored ones.
// Without observables those fields are already current.
void BindingEndpoint::OnBeforePersist() {
    if (!observables_) return;
    _object._value = observables_->object ? observables_->object->Value() : nullptr;
    _componentName._value = ComponentNameText();
    _path._value = PathText();
}

// Unsubscribing precedes the reset because it finds the handlers' observables through
// observables_. The member is dropped last, as it was built from the former settings.
void BindingEndpoint::OnAfterLoad() {
    Observable::OnAfterLoad();
    // The settings are the loaded values now; observables made before are let go.
    Unsubscribe();
    observables_.reset();
    DropMember();
}

// The Notset text counts as no name, just as an empty one does; the scene object itself is then
// the holder.
bool BindingEndpoint::UsesComponent() const {
    const std::string& name = ComponentNameText();
    return !name.empty() && name != Notset;
}

engine::Ref<engine::Component> BindingEndpoint::FindComponent() const {
    engine::SceneObject* sceneObject = SceneObject();
    return sceneObject ? sceneObject->Find(ComponentNameText()) : nullptr;
}

// Every early return leaves built_ false, so the lookup is tried again at the next read or write.
// That lets a component added later be found, and it repeats the warning for as long as the name
// finds nothing.
void BindingEndpoint::BuildMember() {
    engine::SceneObject* sceneObject = SceneObject();
    if (!sceneObject) return;
    engine::Ref<engine::EngineObject> holder;
    if (UsesComponent()) {
        holder = FindComponent();
        if (!holder) {
            engine::Log::Warning("Binding: ComponentName '" + ComponentNameText() + "' not found on '" +
                                 sceneObject->ToString() + "'.");
            return;
        }
    } else {
        holder = engine::Ref<engine::EngineObject>(sceneObject);
    }
    const std::string& path = PathText();
    if (path.empty()) return;
    std::vector<std::string> steps = SplitMemberPath(path);
    // One step is served by direct_ and leaves chain_ null; more steps go to chain_. The other
    // methods tell the two cases apart by testing chain_.
    if (steps.size() == 1)
        direct_ = DirectMember(std::move(holder), steps.front());
    else
        chain_ = std::make_unique<MemberAccessor>(DynamicValue(holder.lock()), std::move(steps));
    built_ = true;
}

bool BindingEndpoint::ReachMember() {
    if (!built_) BuildMember();
    return built_;
}

// The binding's record was compiled from direct_, so it is let go before direct_ is replaced.
// Nothing is built here: the next ReachMember does that from the settings then in force.
void BindingEndpoint::DropMember() {
    if (compiledInto_) RecompileBinding();
    direct_ = DirectMember();
    if (chain_) chain_->Dispose();
    chain_.reset();
    built_ = false;
}

void BindingEndpoint::RefreshThroughMember() {
    if (!ReachMember()) {
        // With a component named but no path, the component itself is the value. Without a
        // component name the endpoint keeps the value it had.
        if (UsesComponent() && SceneObject()) SetValue(DynamicValue(FindComponent().lock()));
        return;
    }
    if (!chain_ && direct_.ComparesInPlace()) {  // reached only on a change: the copy is the new value
        DynamicValue value;
        direct_.Read(value);
        SetValue(value);
        return;
    }
    // Read into storage kept from read to read, so a steady text allocates nothing.
    if (!refreshed_) refreshed_ = std::make_unique<DynamicValue>();
    if (chain_)
        chain_->Get(*refreshed_);
    else
        direct_.Read(*refreshed_);
    SetValue(*refreshed_);
}

const engine::reflect::TypeInfo* BindingEndpoint::MemberType() const {
    return chain_ ? chain_->MemberType() : direct_.MemberType();
}

// Callers go through ReachMember first, since without a built member neither accessor leads
// anywhere.
void BindingEndpoint::WriteMember(const DynamicValue& value) {
    if (chain_)
        chain_->Set(value);
    else
        direct_.Write(PathText(), value);
}

void BindingEndpoint::Update(const DynamicValue& value) {
    if (ReachMember()) WriteMember(value);
}

// The change test comes before ReachMember, so an unforced update with nothing changed costs no
// lookup. An empty list writes nothing: unforced, none_of is true for it, and forced, the second
// test returns.
void BindingEndpoint::Update(const List& bindingEndpoints, const DynamicValue& converter,
                             const DynamicValue& converterParameter, UpdateDirection direction, bool forceUpdate) {
    const auto changed = [](const auto& endpoint) { return endpoint->HasChanged(); };
    if (!forceUpdate && std::none_of(bindingEndpoints.begin(), bindingEndpoints.end(), changed)) return;
    if (!ReachMember() || bindingEndpoints.empty()) return;
    // A lone value without a converter is written as it is. Two endpoints without one still go to
    // Convert, which reports the error and returns none, and that none is written.
    if (converter.IsNone() && bindingEndpoints.size() == 1)
        WriteMember(bindingEndpoints.front()->Value());
    else
        WriteMember(Convert(bindingEndpoints, converter, converterParameter, direction));
}

DynamicValue BindingEndpoint::Convert(const List& endpoints, const DynamicValue& converter,
                                      const DynamicValue& parameter, UpdateDirection direction) const {
    // The declared type of the member the first path step names.
    const engine::reflect::TypeInfo* type = MemberType();
    const bool toTarget = direction == UpdateDirection::ToTarget;
    if (converter.IsNone()) {  // several read endpoints: one alone passes unconverted
        engine::Log::Error("No IMultiValueConverter provided.");
        return {};
    }
    // The number of read endpoints picks the converter interface, and the direction picks its
    // method. Three endpoints hand a multi-value converter three values in list order. A converter
    // of the other kind fails the cast and gives none, without a message.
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

// Unsubscribing needs the old observables, so they are replaced last. The new set is made of null
// pointers but exists itself, which keeps the getters from falling back to the plain fields; a
// later ReachMember thus finds no scene object and builds nothing.
void BindingEndpoint::Dispose() {
    Observable::Dispose();
    Unsubscribe();
    DropMember();
    // The settings are let go: each reads as none from now on.
    observables_ = std::make_unique<SettingObservables>();
}

// A changed setting only drops the member, as do the two handlers below. Several settings changed
// in a row therefore cost one rebuild, at the next read or write.
void BindingEndpoint::Object_OnValueChanged(Common::ValueChangedEventArgs<engine::Ref<engine::SceneObject>>&) {
    DropMember();
}

void BindingEndpoint::ComponentName_OnValueChanged(Common::ValueChangedEventArgs<std::string>&) { DropMember(); }

void BindingEndpoint::Path_OnValueChanged(Common::ValueChangedEventArgs<std::string>&) { DropMember(); }

}  // namespace Tether::DataBinding
