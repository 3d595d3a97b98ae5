#pragma once
// An event whose handler list is made by its first subscription. Most observables, endpoints
// and collections are never subscribed to, so each of their events costs two pointers until
// someone listens; once made, the list is an engine::Event with all its guarantees (edits
// from any thread never lose one another; a listener may unsubscribe while being called).
#include <atomic>
#include <cstddef>
#include <memory>

#include "platform/reflect/Event.h"

namespace Tether::Common {

template <class... Args> class LazyEvent {
public:
    using Event = engine::Event<Args...>;
    using Callback = typename Event::Callback;

    LazyEvent() = default;
    LazyEvent(const LazyEvent&) = delete;
    LazyEvent& operator=(const LazyEvent&) = delete;

    template <class C> void Add(C* target, void (C::*member)(Args...)) { Made().Add(target, member); }
    template <class C> void Remove(C* target, void (C::*member)(Args...)) {
        if (Event* event = Current()) event->Remove(target, member);
    }
    void Add(const engine::HandlerKey& key, Callback call) { Made().Add(key, std::move(call)); }
    void Remove(const engine::HandlerKey& key) {
        if (Event* event = Current()) event->Remove(key);
    }
    void Clear() {
        if (Event* event = Current()) event->Clear();
    }
    engine::Subscription Subscribe(Callback call) { return Made().Subscribe(std::move(call)); }

    bool HasListeners() const {
        const Event* event = Current();
        return event && event->HasListeners();
    }
    std::size_t ListenerCount() const {
        const Event* event = Current();
        return event ? event->ListenerCount() : 0;
    }

    void Raise(Args... args) const {
        if (const Event* event = Current()) event->Raise(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    Event* Current() const { return current_.load(std::memory_order_acquire); }

    // The first subscriptions of several threads race to publish a list; one wins, the
    // others subscribe to it.
    Event& Made() {
        if (Event* event = Current()) return *event;
        auto fresh = std::make_unique<Event>();
        Event* expected = nullptr;
        if (!current_.compare_exchange_strong(expected, fresh.get(), std::memory_order_acq_rel)) return *expected;
        owned_ = std::move(fresh);  // only the winner writes it; it is read again on destruction only
        return *owned_;
    }

    std::atomic<Event*> current_{nullptr};
    std::unique_ptr<Event> owned_;
};

}  // namespace Tether::Common
