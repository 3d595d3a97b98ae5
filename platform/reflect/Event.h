#pragma once
// A multicast callback list. Subscribers are identified by (object, member function), so
// removing a freshly made handler for the same pair removes the earlier one, and a pair
// added twice is called twice. A callable without such an identity is subscribed with
// Subscribe, which returns the Subscription that removes it again.
//
// The handlers form an immutable list that every edit replaces whole: edits are serialised
// by a lock, so concurrent subscriptions and removals from any thread never lose one
// another. A listener may unsubscribe, or end the event itself, while the event is raised.
//
// Raising on the event's home thread (the one that made it, where nearly every raise
// happens) reads the current list with one plain load and takes no share of it: a list an
// edit replaces is let go only by the home thread, once no raise of its own is running. A
// raise on any other thread takes a shared snapshot of the list.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/reflect/ThreadMark.h"

namespace engine {

// Identity of a subscriber: the bound object and the operation it calls.
struct HandlerKey {
    const void* target = nullptr;
    const std::type_info* signature = nullptr;
    unsigned char operation[2 * sizeof(void*)] = {};

    template <class C, class F> static HandlerKey Of(const C* target, F member) {
        static_assert(sizeof(F) <= sizeof(operation));
        HandlerKey key;
        key.target = target;
        key.signature = &typeid(F);
        std::memcpy(key.operation, &member, sizeof(F));
        return key;
    }
    // A key for a free callable identified by a caller-chosen token.
    static HandlerKey Token(const void* target, const void* token) {
        HandlerKey key;
        key.target = target;
        key.signature = &typeid(void);
        std::memcpy(key.operation, &token, sizeof(token));
        return key;
    }
    friend bool operator==(const HandlerKey& a, const HandlerKey& b) {
        return a.target == b.target && *a.signature == *b.signature &&
               std::memcmp(a.operation, b.operation, sizeof(a.operation)) == 0;
    }
};

// Owns one subscription made with Event::Subscribe: destroying it (or Cancel) removes the
// handler. It may outlive its event; it then has nothing left to remove.
class [[nodiscard]] Subscription {
public:
    // What a handle reaches its event through; the event cuts it when it ends.
    struct Link {
        std::mutex mutex;
        void* event = nullptr;  // none once the event ended
        void (*remove)(void* event, const HandlerKey& key) = nullptr;
    };

    Subscription() = default;
    ~Subscription() { Cancel(); }
    Subscription(Subscription&& other) noexcept : link_(std::move(other.link_)), key_(other.key_) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            link_ = std::move(other.link_);
            key_ = other.key_;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Whether this handle still holds a subscription (its event may have ended since).
    bool Active() const { return link_ != nullptr; }
    void Cancel() {
        if (!link_) return;
        {
            const std::lock_guard lock(link_->mutex);
            if (link_->event) link_->remove(link_->event, key_);
        }
        link_.reset();
    }

private:
    template <class... Args> friend class Event;
    Subscription(std::shared_ptr<Link> link, const HandlerKey& key) : link_(std::move(link)), key_(key) {}

    std::shared_ptr<Link> link_;
    HandlerKey key_;
};

template <class... Args> class Event {
public:
    using Callback = std::function<void(Args...)>;

    struct Handler {
        HandlerKey key;
        Callback call;
    };

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        HandOverToRaises();
        if (!link_) return;
        const std::lock_guard lock(link_->mutex);  // waits for a handle removing meanwhile
        link_->event = nullptr;
    }

    template <class C> void Add(C* target, void (C::*member)(Args...)) {
        Add(HandlerKey::Of(target, member), [target, member](Args... args) { (target->*member)(args...); });
    }
    template <class C> void Remove(C* target, void (C::*member)(Args...)) { Remove(HandlerKey::Of(target, member)); }

    void Add(const HandlerKey& key, Callback call) {
        Edit([&](Handlers& handlers) { handlers.push_back(Handler{key, std::move(call)}); });
    }
    // Removes the last subscription with this key, if any.
    void Remove(const HandlerKey& key) {
        Edit([&](Handlers& handlers) {
            for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
                if (it->key == key) {
                    handlers.erase(std::next(it).base());
                    return;
                }
            }
        });
    }
    void Clear() {
        Edit([](Handlers& handlers) { handlers.clear(); });
    }

    // Subscribes a callable for as long as the returned handle lives.
    Subscription Subscribe(Callback call) {
        std::shared_ptr<Subscription::Link> link;
        HandlerKey key;
        Edit([&](Handlers& handlers) {
            if (!link_) {
                link_ = std::make_shared<Subscription::Link>();
                link_->event = this;
                link_->remove = [](void* event, const HandlerKey& k) { static_cast<Event*>(event)->Remove(k); };
            }
            link = link_;
            key = HandlerKey::Token(this, reinterpret_cast<const void*>(++lastSubscription_));
            handlers.push_back(Handler{key, std::move(call)});
        });
        return Subscription(std::move(link), key);
    }

    // One plain load: no list is taken when nobody listens.
    bool HasListeners() const { return count_.load(std::memory_order_acquire) > 0; }
    std::size_t ListenerCount() const { return count_.load(std::memory_order_acquire); }

    void Raise(Args... args) const {
        if (!HasListeners()) return;
        if (OnHomeThread()) return RaiseAtHome(args...);
        // The snapshot keeps the handlers alive even if a handler ends this event.
        const std::shared_ptr<const Handlers> list = list_.Load();
        if (list)
            for (const auto& handler : *list) handler.call(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    // A callable that calls the listeners subscribed now, in order, whatever is added or
    // removed later; none when nobody listens. Handing an event's list on as one callback
    // works this way.
    Callback Snapshot() const {
        if (!HasListeners()) return nullptr;
        std::shared_ptr<const Handlers> list = list_.Load();
        if (!list) return nullptr;
        return [list = std::move(list)](Args... args) {
            for (const auto& handler : *list) handler.call(args...);
        };
    }

private:
    using Handlers = std::vector<Handler>;
    using Lists = std::vector<std::shared_ptr<const Handlers>>;

    bool OnHomeThread() const { return home_ == ThreadMark(); }

    // Lets go of the lists an ended event handed to a raise; out of the way of the raise
    // itself, so that ending a raise stays a few inline tests.
    struct DropKept {
        [[gnu::noinline, gnu::cold]] void operator()(Lists* lists) const { std::default_delete<Lists>()(lists); }
    };

    // A raise running on the home thread, innermost first. If a handler ends the event, the
    // event hands its lists to the outermost raise and marks every one ended.
    struct HomeRaise {
        const Event* event;
        HomeRaise* outer;
        bool ended = false;
        std::unique_ptr<Lists, DropKept> kept;  // made only if the event ends
        explicit HomeRaise(const Event& e) : event(&e), outer(e.homeRaise_) { e.homeRaise_ = this; }
        ~HomeRaise() {
            if (ended) return;
            event->homeRaise_ = outer;
            if (!outer && event->hasRetired_.load(std::memory_order_relaxed)) event->DropRetired();
        }
        HomeRaise(const HomeRaise&) = delete;
        HomeRaise& operator=(const HomeRaise&) = delete;
    };

    void RaiseAtHome(Args... args) const {
        const Handlers* list = current_.load(std::memory_order_acquire);
        if (!list) return;
        HomeRaise raise(*this);  // not const: an ending event hands its lists to it
        // Should a handler end the event, the list lives on in the raise and the rest of it
        // is still called, as with a snapshot.
        for (const auto& handler : *list) handler.call(args...);
    }

    void HandOverToRaises() {
        if (!homeRaise_) return;
        HomeRaise* outermost = homeRaise_;
        for (HomeRaise* r = homeRaise_; r; r = r->outer) {
            r->ended = true;
            outermost = r;
        }
        outermost->kept.reset(new Lists(std::move(retired_)));
        outermost->kept->push_back(list_.Exchange(nullptr));
    }

    // Lets go of the lists edits replaced; on the home thread, with none of its raises running.
    void DropRetired() const {
        Lists dropped;
        {
            const EditLock lock(editing_);
            dropped.swap(retired_);
            hasRetired_.store(false, std::memory_order_relaxed);
        }
    }  // released outside the lock: a handler's captures may edit this event as they go

    // Serialised edits: each copies the current list, changes the copy and publishes it.
    template <class Change> void Edit(Change change) {
        std::shared_ptr<const Handlers> replaced;
        Lists dropped;
        const EditLock lock(editing_);
        const std::shared_ptr<const Handlers> current = list_.Load();
        auto next = current ? std::make_shared<Handlers>(*current) : std::make_shared<Handlers>();
        change(*next);
        count_.store(next->size(), std::memory_order_release);
        std::shared_ptr<const Handlers> published =
            next->empty() ? nullptr : std::shared_ptr<const Handlers>(std::move(next));
        current_.store(published.get(), std::memory_order_release);
        replaced = list_.Exchange(std::move(published));
        if (OnHomeThread() && !homeRaise_) {
            dropped.swap(retired_);
            hasRetired_.store(false, std::memory_order_relaxed);
        } else {
            // The home thread may be raising the replaced list with no share of it.
            retired_.push_back(std::move(replaced));
            hasRetired_.store(true, std::memory_order_relaxed);
        }
    }
    // The current list. Taking or replacing it holds a lock for a pointer copy only, so a
    // contended take spins briefly.
    class CurrentList {
    public:
        std::shared_ptr<const Handlers> Load() const {
            Lock();
            std::shared_ptr<const Handlers> list = list_;
            busy_.store(false, std::memory_order_release);
            return list;
        }
        std::shared_ptr<const Handlers> Exchange(std::shared_ptr<const Handlers> list) {
            Lock();
            list_.swap(list);
            busy_.store(false, std::memory_order_release);
            return list;
        }

    private:
        void Lock() const {
            while (busy_.exchange(true, std::memory_order_acquire))
                while (busy_.load(std::memory_order_relaxed)) std::this_thread::yield();
        }
        mutable std::atomic<bool> busy_{false};
        std::shared_ptr<const Handlers> list_;
    };

    // Edits are short and rare: a one-byte lock, waiting (not spinning) when contended.
    class EditLock {
    public:
        explicit EditLock(std::atomic_flag& flag) : flag_(flag) {
            while (flag_.test_and_set(std::memory_order_acquire)) flag_.wait(true, std::memory_order_relaxed);
        }
        ~EditLock() {
            flag_.clear(std::memory_order_release);
            flag_.notify_one();
        }
        EditLock(const EditLock&) = delete;
        EditLock& operator=(const EditLock&) = delete;

    private:
        std::atomic_flag& flag_;
    };

    std::atomic<std::size_t> count_{0};
    CurrentList list_;
    const ThreadMarkValue home_ = ThreadMark();
    std::atomic<const Handlers*> current_{nullptr};  // what list_ holds, for raises at home
    mutable HomeRaise* homeRaise_ = nullptr;         // read and written on the home thread only
    mutable Lists retired_;                          // guarded by `editing_`
    mutable std::atomic<bool> hasRetired_{false};
    mutable std::atomic_flag editing_;
    std::uintptr_t lastSubscription_ = 0;       // guarded by `editing_`
    std::shared_ptr<Subscription::Link> link_;  // made by the first Subscribe, guarded by `editing_`
};

}  // namespace engine
