#pragma once
// UI events: a persisted list of authored calls (UICall) plus runtime listeners. Invoke runs
// the authored calls in order, then the runtime listeners; a failing authored call is logged
// at error severity and the others still run. Widgets hold their events as shared members
// (`std::shared_ptr<UIEvent> onClick`), which scene files fill with the authored calls.
//
//     button->onClick->AddListener(this, &UIManager::RestartLevel);
//     button->onClick->AddCall({Ref<EngineObject>(manager), "RestartLevel"});
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/reflect/Event.h"
#include "platform/reflect/Object.h"
#include "platform/reflect/Value.h"
#include "platform/ui/UICall.h"

namespace engine {

class UIEventBase : public Object {
    DROPSTEP_OBJECT(UIEventBase)
public:
    const std::vector<UICall>& Calls() const { return calls_; }
    void AddCall(UICall call) { calls_.push_back(std::move(call)); }
    void RemoveAllCalls() { calls_.clear(); }

protected:
    void InvokeCalls(std::span<const reflect::Value> payload) const;

private:
    std::vector<UICall> calls_;
};

// The runtime side of an event with the given payload.
template <class... Args> class UIEventOf : public UIEventBase {
public:
    using Listener = typename Event<Args...>::Callback;

    template <class C> void AddListener(C* target, void (C::*member)(Args...)) { listeners_.Add(target, member); }
    template <class C> void RemoveListener(C* target, void (C::*member)(Args...)) { listeners_.Remove(target, member); }
    void AddListener(const HandlerKey& key, Listener listener) { listeners_.Add(key, std::move(listener)); }
    void RemoveListener(const HandlerKey& key) { listeners_.Remove(key); }
    void RemoveAllListeners() { listeners_.Clear(); }
    std::size_t ListenerCount() const { return listeners_.ListenerCount(); }

    void Invoke(Args... args) {
        const reflect::Value payload[sizeof...(Args) + 1] = {ToValue(args)..., reflect::Value()};
        InvokeCalls(std::span<const reflect::Value>(payload, sizeof...(Args)));
        listeners_.Raise(args...);
    }

private:
    template <class T> static reflect::Value ToValue(const T& v) {
        reflect::Value out;
        reflect::ValueTraits<std::remove_cvref_t<T>>::Store(v, out);
        return out;
    }

    Event<Args...> listeners_;
};

class UIEvent : public UIEventOf<> {
    DROPSTEP_OBJECT(UIEvent)
};

class UIEventInt : public UIEventOf<std::int32_t> {
    DROPSTEP_OBJECT(UIEventInt)
};

class UIEventFloat : public UIEventOf<float> {
    DROPSTEP_OBJECT(UIEventFloat)
};

class UIEventString : public UIEventOf<const std::string&> {
    DROPSTEP_OBJECT(UIEventString)
};

}  // namespace engine
