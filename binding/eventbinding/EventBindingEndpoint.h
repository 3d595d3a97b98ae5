#pragma once
// The source end of an event binding: the path leads to a UI event. The accessor is built on
// demand; when the event fires, OnEventFired runs.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <functional>
#include <memory>

#include "binding/eventbinding/EventAccessor.h"
#include "binding/eventbinding/MethodPathEndpoint.h"

namespace Tether::DataBinding {

class EventBindingEndpoint : public MethodPathEndpoint {
    DROPSTEP_OBJECT(EventBindingEndpoint)
public:
    EventBindingEndpoint();
    ~EventBindingEndpoint() override;

    void EnsureEventAccessor();
    void EnsureInitialized() { EnsureEventAccessor(); }
    // Ensures the accessor; whether there is one now.
    bool Refresh();
    void ClearMemberAccessor() override;
    void EventAccessorFired();
    const EventAccessor* Accessor() const { return _eventAccessor.get(); }

    std::function<void()> OnEventFired;

private:
    std::unique_ptr<EventAccessor> _eventAccessor;
};

}  // namespace Tether::DataBinding
