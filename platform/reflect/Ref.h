#pragma once
// The only way code holds another engine object. Reads as none once the object is destroyed.
#include <memory>
#include <type_traits>

#include "platform/reflect/Object.h"

namespace engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& object) : weak_(object), raw_(object.get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : weak_(other.weak_), raw_(other.raw_) {}
    // From a live object the engine owns (e.g. `this` inside a component); none for an object
    // whose last owner is gone (its destructors are running).
    explicit Ref(T* object) {
        if (object) {
            weak_ = std::static_pointer_cast<T>(object->weak_from_this().lock());
            raw_ = object;
        }
    }

    T* get() const { return IsAlive() ? raw_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return IsAlive(); }

    std::shared_ptr<T> lock() const { return IsAlive() ? weak_.lock() : nullptr; }

    template <class U> Ref<U> As() const {
        Ref<U> result;
        if (auto* cast = dynamic_cast<U*>(get())) result = Ref<U>(cast);
        return result;
    }

    // Compares through get(), so references to two different destroyed objects are equal: both
    // read as none.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class U> friend class Ref;

    // The expiry test must come before raw_ is followed, because raw_ is not cleared when the
    // object goes. An EngineObject can also be marked destroyed while shared owners still hold it,
    // hence the second test.
    bool IsAlive() const {
        if (!raw_ || weak_.expired()) return false;
        if constexpr (std::is_base_of_v<EngineObject, T>)
            return !raw_->IsDestroyed();
        else
            return true;
    }

    std::weak_ptr<T> weak_;
    T* raw_ = nullptr;
};

}  // namespace engine
