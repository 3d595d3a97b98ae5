/*
 * Registers the event types and runs their authored calls. An event's Invoke wraps its arguments
 * as reflected values and hands them to InvokeCalls before it raises its runtime listeners.
 */
#include "platform/ui/UIEvent.h"

#include "platform/core/Log.h"
#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(UIEventBase, "Dropstep.UI.UIEventBase", Object) {
    type.Authored<&UIEventBase::calls_>("m_Calls");
}

DROPSTEP_REFLECT_CLASS(UIEvent, "Dropstep.UI.UIEvent", UIEventBase) { type.Method<&UIEvent::Invoke>("Invoke"); }

DROPSTEP_REFLECT_CLASS(UIEventInt, "Dropstep.UI.UIEventInt", UIEventBase) {
    type.Method<&UIEventInt::Invoke>("Invoke");
}

DROPSTEP_REFLECT_CLASS(UIEventFloat, "Dropstep.UI.UIEventFloat", UIEventBase) {
    type.Method<&UIEventFloat::Invoke>("Invoke");
}

DROPSTEP_REFLECT_CLASS(UIEventString, "Dropstep.UI.UIEventString", UIEventBase) {
    type.Method<&UIEventString::Invoke>("Invoke");
}

void UIEventBase::InvokeCalls(std::span<const reflect::Value> payload) const {
    // Because the loop walks the copy, a call added meanwhile first runs at the next Invoke, and
    // one removed meanwhile still runs now.
    const std::vector<UICall> calls = calls_;  // a call may edit the list
    for (const UICall& call : calls) {
        const std::string error = call.Invoke(payload);
        if (error.empty()) continue;
        // A missing target may itself be the failure, so it is tested before its name is used.
        const EngineObject* target = call.target.get();
        Log::Error("UI event call " + call.method + " on " +
                   (target ? target->ToString() : std::string("a missing object")) + " failed: " + error);
    }
}

}  // namespace engine
