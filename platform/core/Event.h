#pragma once
// A multicast callback list. Subscribers are identified by (object, member function), so
// removing a freshly made handler for the same pair removes the earlier one, and a pair
// added twice is called twice. Subscribing replaces the list atomically (compare-and-swap,
// retried), so concurrent subscriptions never lose one another; raising calls a snapshot,
// so a listener may unsubscribe during the raise.
//
// Reclaiming replaced lists: the thread that made the event (its home thread) raises with
// plain loads only, chaining its own nested raises; any other thread announces itself in an
// atomic count while it reads a list. A replaced list is freed only on the home thread,
// outside any of its raises, and only while no other thread is reading; until then it waits
// in a retired chain (freed at the latest with the event).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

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
    // A raise in progress on the home thread (a listener ended the event's owner) keeps
    // calling its snapshot: the outermost such raise frees the lists when it ends.
    ~Event() {
        List* lists = retired_.load(std::memory_order_acquire);
        if (List* current = list_.load(std::memory_order_acquire)) {
            current->retiredNext = lists;
            lists = current;
        }
        if (!innermost_) {
            FreeChain(lists);
            return;
        }
        ReadGuard* guard = innermost_;
        for (; guard->outer_; guard = guard->outer_) guard->event_ = nullptr;
        guard->event_ = nullptr;
        guard->orphans_ = lists;
    }

    template <class C> void Add(C* target, void (C::*member)(Args...)) {
        Add(HandlerKey::Of(target, member), [target, member](Args... args) { (target->*member)(args...); });
    }
    template <class C> void Remove(C* target, void (C::*member)(Args...)) { Remove(HandlerKey::Of(target, member)); }

    void Add(const HandlerKey& key, Callback call) {
        Update([&](Handlers& list) { list.push_back(Handler{key, std::move(call)}); });
    }
    // Removes the last subscription with this key, if any.
    void Remove(const HandlerKey& key) {
        Update([&](Handlers& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (it->key == key) {
                    list.erase(std::next(it).base());
                    return;
                }
            }
        });
    }
    void Clear() {
        Update([](Handlers& list) { list.clear(); });
    }

    // One plain load: no list is taken when nobody listens.
    bool HasListeners() const { return count_.load(std::memory_order_acquire) > 0; }
    std::size_t ListenerCount() const { return static_cast<std::size_t>(count_.load(std::memory_order_acquire)); }

    void Raise(Args... args) const {
        if (!HasListeners()) return;
        ReadGuard guard(*this);
        if (const List* list = guard.Snapshot())
            for (const auto& handler : list->handlers) handler.call(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    // A callable that calls the listeners subscribed now, in order, whatever is added or
    // removed later; none when nobody listens. Handing an event's list on as one callback
    // works this way.
    Callback Snapshot() const {
        if (!HasListeners()) return nullptr;
        ReadGuard guard(*this);
        const List* list = guard.Snapshot();
        if (!list) return nullptr;
        return [handlers = list->handlers](Args... args) {
            for (const auto& handler : handlers) handler.call(args...);
        };
    }

private:
    using Handlers = std::vector<Handler>;
    // An immutable snapshot; `retiredNext` links it into the retired chain once replaced.
    struct List {
        Handlers handlers;
        List* retiredNext = nullptr;
    };

    // Keeps the snapshot it takes alive until it ends: on the home thread by the chain of
    // nested guards, elsewhere by the count of reading threads.
    class ReadGuard {
    public:
        explicit ReadGuard(const Event& event) : event_(&event), home_(event.OnHomeThread()) {
            if (home_)
                outer_ = std::exchange(event.innermost_, this);
            else
                event.foreignReaders_.fetch_add(1, std::memory_order_seq_cst);
        }
        ~ReadGuard() {
            if (!home_) {
                event_->foreignReaders_.fetch_sub(1, std::memory_order_release);
            } else if (!event_) {
                FreeChain(orphans_);  // the event ended during this raise
            } else if (!(event_->innermost_ = outer_) && event_->retired_.load(std::memory_order_relaxed)) {
                event_->Reclaim();
            }
        }
        ReadGuard(const ReadGuard&) = delete;
        ReadGuard& operator=(const ReadGuard&) = delete;

        List* Snapshot() const {
            return event_->list_.load(home_ ? std::memory_order_acquire : std::memory_order_seq_cst);
        }

    private:
        friend class Event;
        const Event* event_;  // none once the event ended
        const bool home_;
        ReadGuard* outer_ = nullptr;
        List* orphans_ = nullptr;  // owned once the event ended
    };

    bool OnHomeThread() const { return std::this_thread::get_id() == home_; }

    template <class Edit> void Update(Edit edit) {
        ReadGuard guard(*this);  // the list being copied stays alive
        List* current = guard.Snapshot();
        while (true) {
            auto next = std::make_unique<List>();
            if (current) next->handlers = current->handlers;
            edit(next->handlers);
            const auto delta = static_cast<std::ptrdiff_t>(next->handlers.size()) -
                               static_cast<std::ptrdiff_t>(current ? current->handlers.size() : 0);
            List* replacement = next->handlers.empty() ? nullptr : next.get();
            if (list_.compare_exchange_weak(current, replacement, std::memory_order_seq_cst)) {
                if (replacement) next.release();  // now owned by list_
                Retire(current);
                // Adjusted by the change each replacement made, so concurrent edits add up to
                // the list's size whatever order they finish in.
                count_.fetch_add(delta, std::memory_order_acq_rel);
                return;
            }
        }
    }

    void Retire(List* list) const {
        if (list) PushChain(list, list);
    }
    void PushChain(List* first, List* last) const {
        List* head = retired_.load(std::memory_order_relaxed);
        do {
            last->retiredNext = head;
        } while (!retired_.compare_exchange_weak(head, first, std::memory_order_release, std::memory_order_relaxed));
    }

    // Home thread, outside its raises: frees the retired lists unless another thread may
    // still read one (it took it before it was replaced, so before the chain was taken).
    void Reclaim() const {
        List* chain = retired_.exchange(nullptr, std::memory_order_seq_cst);
        if (!chain) return;
        if (foreignReaders_.load(std::memory_order_seq_cst) == 0) {
            FreeChain(chain);
            return;
        }
        List* last = chain;
        while (last->retiredNext) last = last->retiredNext;
        PushChain(chain, last);
    }
    static void FreeChain(List* chain) {
        while (chain) delete std::exchange(chain, chain->retiredNext);
    }

    std::atomic<std::ptrdiff_t> count_{0};
    // Owned: the current list, and the replaced ones until they are freed.
    std::atomic<List*> list_{nullptr};
    const std::thread::id home_ = std::this_thread::get_id();
    mutable ReadGuard* innermost_ = nullptr;  // the home thread's innermost raise or edit
    mutable std::atomic<std::int32_t> foreignReaders_{0};
    mutable std::atomic<List*> retired_{nullptr};
};

}  // namespace engine
