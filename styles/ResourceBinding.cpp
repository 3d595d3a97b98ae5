/*
 * UpdateTarget looks the resource up in the dictionary, applies it and remembers the dictionary's
 * time stamp. OnAfterFrame calls it again when the target has changed since the last commit or the
 * dictionary carries a later stamp.
 */
#include "styles/ResourceBinding.h"

#include "platform/core/Objects.h"
#include "styles/IApplyResource.h"

namespace Hueset {

DROPSTEP_REFLECT_CLASS(ResourceBinding, "Hueset.ResourceBinding", engine::Component) {
    type.Authored<&ResourceBinding::_resourceDictionary>("_resourceDictionary")
        .Authored<&ResourceBinding::_resourceType>("_resourceType")
        .Authored<&ResourceBinding::_resourceName>("_resourceName")
        .Authored<&ResourceBinding::_target>("_target")
        .Property<&ResourceBinding::TimeStamp, &ResourceBinding::SetTimeStamp>("TimeStamp")
        .Property<&ResourceBinding::Target>("Target")
        .Method<&ResourceBinding::UpdateTarget>("UpdateTarget");
}

ResourceBinding::ResourceBinding() : _target(std::make_shared<Tether::DataBinding::BindingEndpoint>()) {}

void ResourceBinding::UpdateTarget() {
    // The search result is kept, so later calls reuse it. If none is found, the target and the
    // stamp stay untouched.
    if (!_resourceDictionary) _resourceDictionary = engine::FindFirstInScenes<ResourceDictionary>();
    ResourceDictionary* dictionary = _resourceDictionary.get();
    if (!dictionary) return;
    const Tether::DynamicValue value = dictionary->GetOrDefault(_resourceType, _resourceName);
    if (const IApplyResource* resource = AsApplyResource(value))
        resource->Apply(_target && _target->Object() ? _target->Object()->Value().get() : nullptr);
    else if (_target)
        _target->Update(value);
    // The styled value becomes the committed one, so any later change by others shows as one.
    if (_target) {
        // Without this, OnAfterFrame would take the binding's own write for an outside change and
        // apply it again.
        _target->Refresh();
        _target->Commit();
    }
    _timeStamp = dictionary->TimeStamp();
}

void ResourceBinding::OnAfterFrame() {
    if (_target && _target->Refresh()) {
        // Commits before applying, since UpdateTarget returns early when there is no dictionary
        // and the same change would then be reported again.
        _target->Commit();
        UpdateTarget();
    } else if (const ResourceDictionary* dictionary = _resourceDictionary.get();
               dictionary && _timeStamp < dictionary->TimeStamp()) {
        UpdateTarget();
    }
}

void ResourceBinding::OnSettingsReset() {
    _target = std::make_shared<Tether::DataBinding::BindingEndpoint>();
    // Relies on a new endpoint already having its Object part.
    _target->Object()->SetValue(OwnerRef());
}

}  // namespace Hueset
