#pragma once
// Hosts one binding in the scene: activates it on the first frame (which forces the first
// update), updates it every frame after all frame updates, and disposes it on removal.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>

#include "binding/databinding/Binding.h"
#include "platform/core/Component.h"

namespace Tether::DataBinding {

class BindingBehaviour : public engine::Component {
    DROPSTEP_OBJECT(BindingBehaviour)
public:
    BindingBehaviour();

    const std::shared_ptr<DataBinding::Binding>& Binding() const { return _binding; }

    // Authoring commands: append an endpoint on this component's own scene object.
    void AddSource();
    void AddTarget();

    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnRemove() override;
    // Authoring: a fresh binding with one source and one target on this scene object.
    void OnSettingsReset() override;

private:
    void AddEndpoint(BindingEndpoint::List& endpoints);

    std::shared_ptr<DataBinding::Binding> _binding;
};

}  // namespace Tether::DataBinding
