#pragma once
// One end of a binding: a scene object, optionally the type name of one of its components
// (or "None"), and a dotted member path from that component (or from the scene object). The
// endpoint is an observable of the bound member's value: Refresh() re-reads the member and
// tells whether it changed since the last Commit(). The member accessor is built on first
// use and dropped when any of the three settings changes.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "binding/common/DynamicValue.h"
#include "binding/common/Observable.h"
#include "binding/common/PersistedObservables.h"
#include "binding/databinding/MemberAccessor.h"
#include "binding/databinding/UpdateDirection.h"

namespace Tether::DataBinding {

class BindingEndpoint : public Common::Observable<DynamicValue> {
    DROPSTEP_OBJECT(BindingEndpoint)
public:
    using List = std::vector<std::shared_ptr<BindingEndpoint>>;

    // A component name with this value means that no component is used.
    static constexpr std::string_view Notset = "None";

    BindingEndpoint();
    ~BindingEndpoint() override;

    // The setting observables themselves. Replacing one does nothing else: the endpoint stays
    // subscribed to the replaced observable and a held accessor stays in place.
    const std::shared_ptr<Common::ObservableSceneObject>& Object() const { return _object; }
    void SetObject(std::shared_ptr<Common::ObservableSceneObject> object) { _object = std::move(object); }
    const std::shared_ptr<Common::ObservableString>& ComponentName() const { return _componentName; }
    void SetComponentName(std::shared_ptr<Common::ObservableString> name) { _componentName = std::move(name); }
    const std::shared_ptr<Common::ObservableString>& Path() const { return _path; }
    void SetPath(std::shared_ptr<Common::ObservableString> path) { _path = std::move(path); }

    // Re-reads the bound member into Value; true when the endpoint differs from its last commit.
    // With its accessor built this is one read through the chain and one comparison.
    bool Refresh() {
        if (_memberAccessor)
            ReadThrough(*_memberAccessor);
        else
            RefreshWithoutAccessor();
        return HasChanged();
    }
    // Writes a value into the bound member, converted towards its declared type.
    void Update(const DynamicValue& value);
    // Writes the read endpoints' values into this endpoint's member through the converter,
    // when one of them changed or the update is forced. Value itself catches up at the next
    // Refresh().
    void Update(const List& bindingEndpoints, const DynamicValue& converter, const DynamicValue& converterParameter,
                UpdateDirection direction, bool forceUpdate);

    void Dispose() override;
    void OnAfterLoad() override;

private:
    MemberAccessor* GetMemberAccessor() {
        if (!_memberAccessor) BuildMemberAccessor();
        return _memberAccessor ? &*_memberAccessor : nullptr;
    }
    // Builds the accessor in place; none when the settings name no member to reach.
    void BuildMemberAccessor();
    void ReadThrough(MemberAccessor& accessor) {
        accessor.Get(refreshed_);
        SetValue(refreshed_);
    }
    // Builds the accessor on demand; without one, an endpoint on a component stands for it.
    void RefreshWithoutAccessor();
    engine::Ref<engine::Component> FindComponent() const;
    bool UsesComponent() const;
    // The value to write for several read endpoints, or for one through a converter.
    DynamicValue Convert(const List& endpoints, const DynamicValue& converter, const DynamicValue& parameter,
                         UpdateDirection direction) const;
    void Subscribe();
    void Unsubscribe();
    void DropMemberAccessor();

    void Object_OnValueChanged(Common::ValueChangedEventArgs<engine::Ref<engine::SceneObject>>& e);
    void ComponentName_OnValueChanged(Common::ValueChangedEventArgs<std::string>& e);
    void Path_OnValueChanged(Common::ValueChangedEventArgs<std::string>& e);

    // What a refresh touches comes first: the accessor, held inline so a refresh reaches its
    // read operation without another hop, then the value it reads into.
    std::optional<MemberAccessor> _memberAccessor;
    // The member's value as read by the last refresh; reused so a steady read allocates nothing.
    DynamicValue refreshed_;
    std::shared_ptr<Common::ObservableSceneObject> _object;
    std::shared_ptr<Common::ObservableString> _componentName;
    std::shared_ptr<Common::ObservableString> _path;
    bool _forcePropertyPath = false;
};

}  // namespace Tether::DataBinding
