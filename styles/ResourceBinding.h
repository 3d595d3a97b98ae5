#pragma once
// Applies one named resource to a target endpoint: writes it into the target member, or lets a
// resource that applies itself style the target's scene object. It re-applies when the target
// member is changed by anything else, and when the dictionary was validated after it last
// applied (signed comparison of the time stamps).
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>
#include <memory>
#include <string>

#include "binding/databinding/BindingEndpoint.h"
#include "platform/core/Component.h"
#include "styles/ResourceDictionary.h"
#include "styles/ResourceDictionaryType.h"

namespace Hueset {

class ResourceBinding : public engine::Component {
    DROPSTEP_OBJECT(ResourceBinding)
public:
    ResourceBinding();

    std::int32_t TimeStamp() const { return _timeStamp; }
    void SetTimeStamp(std::int32_t stamp) { _timeStamp = stamp; }
    const std::shared_ptr<Tether::DataBinding::BindingEndpoint>& Target() const { return _target; }
    const engine::Ref<ResourceDictionary>& Dictionary() const { return _resourceDictionary; }
    ResourceDictionaryType ResourceType() const { return _resourceType; }
    const std::string& ResourceName() const { return _resourceName; }
    void SetResource(ResourceDictionaryType type, std::string name) {
        _resourceType = type;
        _resourceName = std::move(name);
    }

    void UpdateTarget();

    void OnAfterFrame() override;
    // Authoring: validation applies; a reset targets this binding's own scene object.
    void OnSettingsEdited() override { UpdateTarget(); }
    void OnSettingsReset() override;

private:
    engine::Ref<ResourceDictionary> _resourceDictionary;
    ResourceDictionaryType _resourceType = ResourceDictionaryType::Color;
    std::string _resourceName;
    std::shared_ptr<Tether::DataBinding::BindingEndpoint> _target;
    std::int32_t _timeStamp = 0;
};

}  // namespace Hueset
