#pragma once
// The target end of an event binding: the path leads to a method, chosen among those of its
// name by the largest parameter count not above ParameterCount.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <functional>
#include <memory>
#include <span>

#include "binding/eventbinding/CallbackAccessor.h"
#include "binding/eventbinding/MethodPathEndpoint.h"

namespace Tether::DataBinding {

class CallbackBindingEndpoint : public MethodPathEndpoint {
    DROPSTEP_OBJECT(CallbackBindingEndpoint)
public:
    CallbackBindingEndpoint();
    ~CallbackBindingEndpoint() override;

    const std::shared_ptr<Common::ObservableInt>& ParameterCount() const { return _parameterCount; }

    void EnsureCallbackAccessor();
    void EnsureInitialized() { EnsureCallbackAccessor(); }
    bool Refresh();
    void ClearMemberAccessor() override;
    void Invoke(std::span<const DynamicValue> parameters);
    // The last step's parameterless call when an accessor exists (possibly none); a call that
    // does nothing when none was built. Builds nothing.
    std::function<void()> GetCallBack() const;
    const CallbackAccessor* Accessor() const { return _callbackAccessor.get(); }

    void Dispose() override;

private:
    void Subscribe() override;
    void Unsubscribe() override;
    void ParameterCount_OnValueChanged(Common::ValueChangedEventArgs<std::int32_t>& e);

    std::shared_ptr<Common::ObservableInt> _parameterCount;
    std::unique_ptr<CallbackAccessor> _callbackAccessor;
};

}  // namespace Tether::DataBinding
