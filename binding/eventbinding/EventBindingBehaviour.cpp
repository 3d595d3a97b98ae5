/*
 * Drives an event binding from the component's lifecycle: the first frame activates it, each later
 * pass after the frame restores accessors dropped by settings changes, and removal disposes it.
 */
#include "binding/eventbinding/EventBindingBehaviour.h"

#include "platform/reflect/Registration.h"

namespace Tether::DataBinding {

DROPSTEP_REFLECT_CLASS(EventBindingBehaviour, "Tether.DataBinding.EventBindingBehaviour", engine::Component) {
    type.Authored<&EventBindingBehaviour::_eventBinding>("_eventBinding")
        .Property<&EventBindingBehaviour::EventBinding, &EventBindingBehaviour::SetEventBinding>("EventBinding");
}

EventBindingBehaviour::EventBindingBehaviour() : _eventBinding(std::make_shared<DataBinding::EventBinding>()) {}

void EventBindingBehaviour::OnFirstFrame() {
    if (_eventBinding) _eventBinding->SetIsActive(true);
}

void EventBindingBehaviour::OnAfterFrame() {
    if (_eventBinding) _eventBinding->Update();
}

void EventBindingBehaviour::OnRemove() {
    if (_eventBinding) _eventBinding->Dispose();
}

void EventBindingBehaviour::OnSettingsReset() {
    // The old binding is disposed before it is replaced, since other holders of the shared pointer
    // could keep it listening. The replacement is not activated here; OnAfterFrame ensures its
    // accessors.
    if (_eventBinding) _eventBinding->Dispose();
    _eventBinding = std::make_shared<DataBinding::EventBinding>();
}

}  // namespace Tether::DataBinding
