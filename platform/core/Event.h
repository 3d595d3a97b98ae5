#pragma once
// A multicast callback list. Subscribers are identified by (object, member function), so
// removing a freshly made handler for the same pair removes the earlier one, and a pair
// added twice is called twice. Subscribing replaces the list atomically (compare-and-swap,
// retried), so concurrent subscriptions never lose one another; raising calls a snapshot,
// so a listener may unsubscribe during the raise.
#include <atomic>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

// Identity of a subscriber: the bound object and the operation it calls.
struct HandlerKey {
    const void* target = nullptr;
    const std::type_info* signature = nullptr;
    unsigned char operation[2 * sizeof(void*)] = {};

    template <class C, class F>
    static HandlerKey Of(const C* target, F member) {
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

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    struct Handler {
        HandlerKey key;
        Callback call;
    };

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class C>
    void Add(C* target, void (C::*member)(Args...)) {
        Add(HandlerKey::Of(target, member), [target, member](Args... args) { (target->*member)(args...); });
    }
    template <class C>
    void Remove(C* target, void (C::*member)(Args...)) {
        Remove(HandlerKey::Of(target, member));
    }

    void Add(const HandlerKey& key, Callback call) {
        Update([&](List& list) { list.push_back(Handler{key, std::move(call)}); });
    }
    // Removes the last subscription with this key, if any.
    void Remove(const HandlerKey& key) {
        Update([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (it->key == key) {
                    list.erase(std::next(it).base());
                    return;
                }
            }
        });
    }
    void Clear() {
        Update([](List& list) { list.clear(); });
    }

    // One plain load: no list is taken when nobody listens.
    bool HasListeners() const { return count_.load(std::memory_order_acquire) > 0; }
    std::size_t ListenerCount() const {
        const auto list = handlers_.load();
        return list ? list->size() : 0;
    }

    void Raise(Args... args) const {
        if (!HasListeners()) return;
        const auto list = handlers_.load();
        if (!list) return;
        for (const auto& handler : *list) handler.call(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    using List = std::vector<Handler>;

    template <class Edit>
    void Update(Edit edit) {
        auto current = handlers_.load();
        while (true) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            edit(*next);
            const auto delta = static_cast<std::ptrdiff_t>(next->size()) -
                               static_cast<std::ptrdiff_t>(current ? current->size() : 0);
            std::shared_ptr<const List> replacement = next->empty() ? nullptr : std::move(next);
            if (handlers_.compare_exchange_weak(current, replacement)) {
                // Adjusted by the change each replacement made, so concurrent edits add up to
                // the list's size whatever order they finish in.
                count_.fetch_add(delta, std::memory_order_acq_rel);
                return;
            }
        }
    }

    std::atomic<std::shared_ptr<const List>> handlers_;
    std::atomic<std::ptrdiff_t> count_{0};
};

}  // namespace engine
