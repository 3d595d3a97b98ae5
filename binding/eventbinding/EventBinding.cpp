/*
 * Carries a fired event from the source endpoint to the target method. The source's callback calls
 * OnEventFired, which collects the arguments and passes them to the target's Invoke. Accessors
 * must exist before an event can arrive, so SetIsActive and Update both ensure them, and calls
 * made while they exist leave the source's accessor alone.
 */
#include "binding/eventbinding/EventBinding.h"

#include "platform/reflect/Registration.h"

namespace Tether::DataBinding {

DROPSTEP_REFLECT_CLASS(EventBinding, "Tether.DataBinding.EventBinding", engine::Object) {
    type.Authored<&EventBinding::_sourceEndpoint>("_sourceEndpoint")
        .Authored<&EventBinding::_targetEndpoint>("_targetEndpoint")
        .Authored<&EventBinding::_callbackParameters>("_callbackParameters")
        .Property<&EventBinding::SourceEndpoint>("SourceEndpoint")
        .Property<&EventBinding::TargetEndpoint>("TargetEndpoint")
        .Property<&EventBinding::IsActive, &EventBinding::SetIsActive>("IsActive");
}

EventBinding::EventBinding()
    : _sourceEndpoint(std::make_shared<EventBindingEndpoint>()),
      _targetEndpoint(std::make_shared<CallbackBindingEndpoint>()) {
    WireSource();
}

void EventBinding::WireSource() {
    // The callback holds a bare this, so the source endpoint must not fire after this binding is
    // gone. A replaced endpoint needs wiring again, because the callback lives in the endpoint.
    if (_sourceEndpoint) _sourceEndpoint->OnEventFired = [this] { OnEventFired(); };
}

void EventBinding::OnAfterLoad() { WireSource(); }

void EventBinding::SetIsActive(bool active) {
    _isActive = active;
    EnsureAccessors();
}

void EventBinding::Update() { EnsureAccessors(); }

void EventBinding::EnsureAccessors() {
    if (_sourceEndpoint) _sourceEndpoint->EnsureInitialized();
    if (_targetEndpoint) _targetEndpoint->EnsureInitialized();
}

void EventBinding::OnEventFired() {
    // Arguments are evaluated before the target is looked at, so bound parameters are refreshed
    // even when there is no target.
    const std::vector<DynamicValue> parameters = BuildParameters();
    if (_targetEndpoint) _targetEndpoint->Invoke(parameters);
}

std::vector<DynamicValue> EventBinding::BuildParameters() const {
    std::vector<DynamicValue> parameters;
    parameters.reserve(_callbackParameters.size());
    // A null entry still takes its place as none, so later arguments keep their positions: with
    // three entries and the second null, the result has three values and index 1 is none.
    for (const auto& parameter : _callbackParameters)
        parameters.push_back(parameter ? parameter->GetValue() : DynamicValue());
    return parameters;
}

void EventBinding::Dispose() {
    if (_sourceEndpoint) _sourceEndpoint->Dispose();
    if (_targetEndpoint) _targetEndpoint->Dispose();
}

}  // namespace Tether::DataBinding
