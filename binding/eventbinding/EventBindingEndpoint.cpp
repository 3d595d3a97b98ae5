/*
 * Turns the endpoint's settings into a live event listener and relays its firing to OnEventFired.
 * An accessor is built once and kept until a settings change or Dispose clears it, after which the
 * next ensure builds another.
 */
#include "binding/eventbinding/EventBindingEndpoint.h"

#include "platform/reflect/Registration.h"

namespace Tether::DataBinding {

DROPSTEP_REFLECT_CLASS(EventBindingEndpoint, "Tether.DataBinding.EventBindingEndpoint", engine::Object) {
    type.Authored<&EventBindingEndpoint::_object>("_object")
        .Authored<&EventBindingEndpoint::_componentName>("_componentName")
        .Authored<&EventBindingEndpoint::_path>("_path")
        .Property<&EventBindingEndpoint::Object>("Object")
        .Property<&EventBindingEndpoint::ComponentName>("ComponentName")
        .Property<&EventBindingEndpoint::Path>("Path");
}

EventBindingEndpoint::EventBindingEndpoint() { Subscribe(); }

// The setting observables are shared and may outlive this endpoint, so the handlers come off while
// ClearMemberAccessor still resolves to this class.
EventBindingEndpoint::~EventBindingEndpoint() { Unsubscribe(); }

void EventBindingEndpoint::EnsureEventAccessor() {
    if (_eventAccessor) return;
    const DynamicValue instance = FindInstance();
    std::vector<std::string> steps = PathSteps();
    // An empty path gives no accessor. After Dispose the path observable is null and reads as
    // empty, so nothing is built then either. A missing instance does not stop the build.
    if (steps.empty()) return;
    _eventAccessor = std::make_unique<EventAccessor>(instance, std::move(steps));
    // The lambda looks up OnEventFired at each firing, so that callback can be assigned or
    // replaced after the accessor is built.
    _eventAccessor->SetOnEventFired([this] { EventAccessorFired(); });
}

bool EventBindingEndpoint::Refresh() {
    EnsureEventAccessor();
    return _eventAccessor != nullptr;
}

void EventBindingEndpoint::ClearMemberAccessor() {
    if (!_eventAccessor) return;
    _eventAccessor->Dispose();
    _eventAccessor.reset();
}

void EventBindingEndpoint::EventAccessorFired() {
    if (OnEventFired) OnEventFired();
}

}  // namespace Tether::DataBinding
