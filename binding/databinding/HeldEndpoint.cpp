#include "binding/databinding/HeldEndpoint.h"

#include "binding/databinding/MemberPath.h"

namespace Tether::DataBinding {

HeldEndpoint::HeldEndpoint(const BindingEndpoint& endpoint)
    : object_(endpoint._object), componentName_(endpoint._componentName), path_(endpoint._path) {}

bool HeldEndpoint::CanHold(const std::shared_ptr<BindingEndpoint>& endpoint, const FlatMember& member) {
    if (!endpoint || endpoint.use_count() != 1 || endpoint->observables_ || endpoint->chain_ || !endpoint->built_ ||
        endpoint->_forcePropertyPath)
        return false;
    if (endpoint->HasChanged() || endpoint->OnValueChanged.HasListeners() || endpoint->PropertyChanged.HasListeners())
        return false;
    return member.Known() || endpoint->Value().IsNone();
}

std::shared_ptr<BindingEndpoint> HeldEndpoint::Make(const FlatMember& member) const {
    auto endpoint = std::make_shared<BindingEndpoint>(object_._value, componentName_._value, path_._value);
    // The one-step member was found on this holder's type before, so it is found again
    // without a warning; a destroyed holder reads none, as the member it replaced did.
    endpoint->direct_ = DirectMember(member.Holder(), SplitMemberPath(path_._value).front());
    endpoint->built_ = true;
    const DynamicValue value = member.LastValue();
    if (!value.IsNone()) {
        endpoint->SetValue(value);
        endpoint->Commit();
    }
    return endpoint;
}

}  // namespace Tether::DataBinding
