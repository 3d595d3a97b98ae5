#pragma once
// One end of a binding: a scene object, optionally the type name of one of its components
// (or "None"), and a dotted member path from that component (or from the scene object). The
// endpoint is an observable of the bound member's value: Refresh() re-reads the member and
// tells whether it changed since the last Commit(). The three settings are plain values; their
// observables are made only when asked for. What reaches the member is built on first use and
// dropped when any setting changes: for a one-step path a direct member (the holder through an
// engine handle, a plain field compared in place), for a longer one a member accessor chain.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "binding/common/DynamicValue.h"
#include "binding/common/Observable.h"
#include "binding/common/PersistedObservables.h"
#include "binding/common/PlainSettings.h"
#include "binding/databinding/DirectMember.h"
#include "binding/databinding/FlatMember.h"
#include "binding/databinding/MemberAccessor.h"
#include "binding/databinding/UpdateDirection.h"

namespace Tether::DataBinding {

class Binding;

class BindingEndpoint : public Common::Observable<DynamicValue> {
    DROPSTEP_OBJECT(BindingEndpoint)
public:
    using List = std::vector<std::shared_ptr<BindingEndpoint>>;

    // A component name with this value means that no component is used.
    static constexpr std::string_view Notset = "None";

    BindingEndpoint();
    // An endpoint with its settings, as a loaded file gives them: no observable is made.
    BindingEndpoint(engine::Ref<engine::SceneObject> object, std::string componentName, std::string path);
    ~BindingEndpoint() override;

    // The path setting's text, read without making the setting observables.
    const std::string& PathText() const;

    // The setting observables, all three made on the first request for any of them from the
    // settings held (each then reports its value as a change from the default, as one freshly
    // loaded does); from then on they are the settings. Replacing one does nothing else: the
    // endpoint stays subscribed to the replaced observable and what reaches the member stays.
    const std::shared_ptr<Common::ObservableSceneObject>& Object() const { return Observables().object; }
    void SetObject(std::shared_ptr<Common::ObservableSceneObject> object) { Observables().object = std::move(object); }
    const std::shared_ptr<Common::ObservableString>& ComponentName() const { return Observables().componentName; }
    void SetComponentName(std::shared_ptr<Common::ObservableString> name) {
        Observables().componentName = std::move(name);
    }
    const std::shared_ptr<Common::ObservableString>& Path() const { return Observables().path; }
    void SetPath(std::shared_ptr<Common::ObservableString> path) { Observables().path = std::move(path); }

    // Re-reads the bound member into Value; true when the endpoint differs from its last commit.
    // An unchanged plain field one step from its component costs a liveness check and one
    // comparison in place. A binding that compiled this endpoint is compiled anew, as its
    // record no longer knows what was committed.
    bool Refresh() {
        if (compiledInto_) RecompileBinding();
        return RefreshInPlace();
    }
    // Writes a value into the bound member, converted towards its declared type.
    void Update(const DynamicValue& value);
    // Writes the read endpoints' values into this endpoint's member through the converter,
    // when one of them changed or the update is forced. Value itself catches up at the next
    // Refresh().
    void Update(const List& bindingEndpoints, const DynamicValue& converter, const DynamicValue& converterParameter,
                UpdateDirection direction, bool forceUpdate);

    void Dispose() override;
    void OnBeforePersist() override;
    void OnAfterLoad() override;

private:
    friend class Binding;
    friend class HeldEndpoint;

    struct SettingObservables {
        std::shared_ptr<Common::ObservableSceneObject> object;
        std::shared_ptr<Common::ObservableString> componentName;
        std::shared_ptr<Common::ObservableString> path;
    };
    SettingObservables& Observables() const;

    bool RefreshInPlace() {
        if (!direct_.Holds(Value())) RefreshThroughMember();
        return HasChanged();
    }
    // The member as a compiled binding reads it in place, reached now; reads nothing in place
    // for a longer path or settings that name no field.
    FlatMember CompileFlat();
    void RecompileBinding();

    engine::SceneObject* SceneObject() const;
    const std::string& ComponentNameText() const;

    // Builds what reaches the member when it is missing; false when the settings name no
    // member to reach.
    bool ReachMember();
    // Builds what reaches the member in place; nothing when the settings name no member.
    void BuildMember();
    // Reads the member whole (building what reaches it on demand); without a member, an
    // endpoint on a component stands for the component.
    void RefreshThroughMember();
    engine::Ref<engine::Component> FindComponent() const;
    bool UsesComponent() const;
    const engine::reflect::TypeInfo* MemberType() const;
    void WriteMember(const DynamicValue& value);
    // The value to write for several read endpoints, or for one through a converter.
    DynamicValue Convert(const List& endpoints, const DynamicValue& converter, const DynamicValue& parameter,
                         UpdateDirection direction) const;
    void Subscribe() const;
    void Unsubscribe();
    void DropMember();

    void Object_OnValueChanged(Common::ValueChangedEventArgs<engine::Ref<engine::SceneObject>>& e);
    void ComponentName_OnValueChanged(Common::ValueChangedEventArgs<std::string>& e);
    void Path_OnValueChanged(Common::ValueChangedEventArgs<std::string>& e);

    // What a refresh touches comes first: the direct member, then the chain a longer path uses.
    DirectMember direct_;
    std::unique_ptr<MemberAccessor> chain_;
    // Whether direct_ or chain_ (or neither, for settings naming no member) was built.
    bool built_ = false;
    bool _forcePropertyPath = false;
    Common::SceneObjectSetting _object;
    Common::TextSetting _componentName;
    Common::TextSetting _path;
    // The member as read whole by the last refresh; made by the first such read.
    std::unique_ptr<DynamicValue> refreshed_;
    // Made on first request; none before.
    mutable std::unique_ptr<SettingObservables> observables_;
    // The binding holding this endpoint in its flat record, told when the endpoint's settings
    // or what reaches its member change; none when no binding compiled it.
    Binding* compiledInto_ = nullptr;
};

}  // namespace Tether::DataBinding
