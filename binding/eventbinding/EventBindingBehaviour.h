#pragma once
// Hosts one event binding in the scene: activates it on the first frame, ensures its
// accessors after every frame's updates, and disposes it on removal.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>

#include "binding/eventbinding/EventBinding.h"
#include "platform/core/Component.h"

namespace Tether::DataBinding {

class EventBindingBehaviour : public engine::Component {
    DROPSTEP_OBJECT(EventBindingBehaviour)
public:
    EventBindingBehaviour();

    const std::shared_ptr<DataBinding::EventBinding>& EventBinding() const { return _eventBinding; }
    void SetEventBinding(std::shared_ptr<DataBinding::EventBinding> binding) { _eventBinding = std::move(binding); }

    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnRemove() override;
    void OnSettingsReset() override;

private:
    std::shared_ptr<DataBinding::EventBinding> _eventBinding;
};

}  // namespace Tether::DataBinding
