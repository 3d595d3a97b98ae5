/*
 * Holds the authored target of an event binding and turns it into a CallbackAccessor when first
 * needed. Refresh and Invoke both go through EnsureCallbackAccessor, which keeps an existing
 * accessor. A changed parameter count drops the accessor, so the next Refresh or Invoke resolves
 * the method again.
 */
#include "binding/eventbinding/CallbackBindingEndpoint.h"

#include "platform/core/Log.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding {

DROPSTEP_REFLECT_CLASS(CallbackBindingEndpoint, "Tether.DataBinding.CallbackBindingEndpoint", engine::Object) {
    type.Authored<&CallbackBindingEndpoint::_object>("_object")
        .Authored<&CallbackBindingEndpoint::_componentName>("_componentName")
        .Authored<&CallbackBindingEndpoint::_path>("_path")
        .Authored<&CallbackBindingEndpoint::_parameterCount>("_parameterCount")
        .Property<&CallbackBindingEndpoint::Object>("Object")
        .Property<&CallbackBindingEndpoint::ComponentName>("ComponentName")
        .Property<&CallbackBindingEndpoint::Path>("Path")
        .Property<&CallbackBindingEndpoint::ParameterCount>("ParameterCount");
}

CallbackBindingEndpoint::CallbackBindingEndpoint() : _parameterCount(std::make_shared<Common::ObservableInt>()) {
    Subscribe();
}

// The count is shared and may outlive this endpoint, so its handler must be removed here.
CallbackBindingEndpoint::~CallbackBindingEndpoint() { Unsubscribe(); }

void CallbackBindingEndpoint::Subscribe() {
    MethodPathEndpoint::Subscribe();
    if (_parameterCount)
        _parameterCount->OnValueChanged.Add(this, &CallbackBindingEndpoint::ParameterCount_OnValueChanged);
}

void CallbackBindingEndpoint::Unsubscribe() {
    MethodPathEndpoint::Unsubscribe();
    if (_parameterCount)
        _parameterCount->OnValueChanged.Remove(this, &CallbackBindingEndpoint::ParameterCount_OnValueChanged);
}

void CallbackBindingEndpoint::EnsureCallbackAccessor() {
    if (_callbackAccessor) return;
    const DynamicValue instance = FindInstance();
    std::vector<std::string> steps = PathSteps();
    // An empty path leaves the accessor null, so the next call tries again.
    if (steps.empty()) return;
    _callbackAccessor =
        std::make_unique<CallbackAccessor>(instance, std::move(steps), _parameterCount ? _parameterCount->Value() : 0);
}

bool CallbackBindingEndpoint::Refresh() {
    EnsureCallbackAccessor();
    // True means that an accessor exists, not that its method was found; the accessor may hold a
    // null method.
    return _callbackAccessor != nullptr;
}

void CallbackBindingEndpoint::ClearMemberAccessor() {
    if (!_callbackAccessor) return;
    _callbackAccessor->Dispose();
    _callbackAccessor.reset();
}

void CallbackBindingEndpoint::Invoke(std::span<const DynamicValue> parameters) {
    EnsureCallbackAccessor();
    if (!_callbackAccessor) {
        engine::Log::Info("_callbackAccessor is null");
        return;
    }
    _callbackAccessor->Invoke(parameters);
}

// Never builds the accessor, so before a Refresh or Invoke it returns a callable that does
// nothing. With an accessor whose last step lacks an instance or method the result is an empty
// function, which callers must test before calling.
std::function<void()> CallbackBindingEndpoint::GetCallBack() const {
    if (_callbackAccessor) return _callbackAccessor->Get();
    static const std::function<void()> nothing = [] {};
    return nothing;
}

void CallbackBindingEndpoint::Dispose() {
    MethodPathEndpoint::Dispose();
    // From here on the count is null, which the checks in Unsubscribe allow for when the
    // destructor runs.
    _parameterCount.reset();
}

void CallbackBindingEndpoint::ParameterCount_OnValueChanged(Common::ValueChangedEventArgs<std::int32_t>&) {
    // The accessor copied the old count when it was built, and a new limit can select a different
    // overload.
    ClearMemberAccessor();
}

}  // namespace Tether::DataBinding
