#pragma once
// Connects a UI event to a method without code: when the source event fires, the callback
// parameters are read in order and the target method is invoked with them. Both ends build
// their accessors on demand; Update rebuilds one that a settings change dropped.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>
#include <vector>

#include "binding/common/IDisposable.h"
#include "binding/eventbinding/CallbackBindingEndpoint.h"
#include "binding/eventbinding/CallbackParameter.h"
#include "binding/eventbinding/EventBindingEndpoint.h"
#include "platform/core/Component.h"

namespace Tether::DataBinding {

class EventBinding : public engine::Object, public Common::IDisposable, public engine::PersistenceCallbacks {
    DROPSTEP_OBJECT(EventBinding)
public:
    using Parameters = std::vector<std::shared_ptr<CallbackParameter>>;

    EventBinding();

    const std::shared_ptr<EventBindingEndpoint>& SourceEndpoint() const { return _sourceEndpoint; }
    const std::shared_ptr<CallbackBindingEndpoint>& TargetEndpoint() const { return _targetEndpoint; }
    Parameters& CallbackParameters() { return _callbackParameters; }

    bool IsActive() const { return _isActive; }
    // Stores the flag and ensures both accessors; the flag does not gate firing.
    void SetIsActive(bool active);
    void Update();
    void OnEventFired();
    std::vector<DynamicValue> BuildParameters() const;

    void Dispose() override;
    // A loaded source endpoint is wired to this binding like a constructed one.
    void OnAfterLoad() override;

private:
    void EnsureAccessors();
    void WireSource();

    std::shared_ptr<EventBindingEndpoint> _sourceEndpoint;
    std::shared_ptr<CallbackBindingEndpoint> _targetEndpoint;
    Parameters _callbackParameters;
    bool _isActive = false;
};

}  // namespace Tether::DataBinding
