#pragma once
// The items a collection change names: none, one item held inline (so a single-item change
// allocates nothing), or a shared read-only list. One item of a typed collection whose value
// is a few plain bytes (a number, a flag, a vector) is kept as those bytes and boxed into a
// dynamic value only when a handler first reads it: most changes are raised to handlers that
// look at the index alone.
//
// Every change a collection raises makes and destroys two of these, so the record is one
// tagged union of 64 bytes whose destruction costs a test unless it holds a value or a list.
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "binding/common/DynamicValue.h"
#include "platform/reflect/ValueTraits.h"

namespace Tether::Controls {

using ItemsList = std::shared_ptr<const std::vector<DynamicValue>>;

// An item of a typed collection as a dynamic value.
template <class T> DynamicValue BoxItem(const T& item) {
    if constexpr (std::is_same_v<T, DynamicValue>) {
        return item;
    } else {
        DynamicValue value;
        engine::reflect::ValueTraits<T>::Store(item, value);
        return value;
    }
}

class ChangedItems {
public:
    ChangedItems() noexcept {}
    ChangedItems(const ChangedItems& other) { CopyFrom(other); }
    ChangedItems(ChangedItems&& other) noexcept {
        if (other.kind_ >= Kind::Value) {
            MoveFrom(other);
        } else {
            std::memcpy(held_.bytes, other.held_.bytes, kBytes);
            box_ = other.box_;
            kind_ = other.kind_;
        }
    }
    ChangedItems& operator=(const ChangedItems& other);
    ChangedItems& operator=(ChangedItems&& other) noexcept;
    ~ChangedItems() {
        if (kind_ >= Kind::Value) Release();
    }

    static ChangedItems Single(DynamicValue item);
    // The item of a typed collection `item` points to; none for a null pointer.
    template <class T> explicit ChangedItems(const T* item) {
        if (!item) return;
        if constexpr (KeptAsBytes<T>) {
            std::memcpy(held_.bytes, item, sizeof(T));
            box_ = &BoxBytes<T>;
            kind_ = Kind::Bytes;
        } else {
            new (&held_.value) DynamicValue(BoxItem(*item));
            kind_ = Kind::Value;
        }
    }
    // A read-only view of the list; none for an absent list.
    static ChangedItems View(ItemsList list);

    bool IsNone() const { return kind_ == Kind::None; }
    std::size_t size() const { return kind_ == Kind::List ? held_.list->size() : kind_ == Kind::None ? 0 : 1; }
    const DynamicValue* begin() const;
    const DynamicValue* end() const { return begin() + size(); }
    const DynamicValue& operator[](std::size_t index) const { return begin()[index]; }

private:
    static constexpr std::size_t kBytes = 16;
    template <class T>
    static constexpr bool KeptAsBytes = !std::is_same_v<T, DynamicValue> && std::is_trivially_copyable_v<T> &&
                                        sizeof(T) <= kBytes && alignof(T) <= alignof(std::max_align_t);
    using Boxer = void (*)(const unsigned char* bytes, DynamicValue& into);

    // What `held_` holds; from `Value` on, something that must be released.
    enum class Kind : unsigned char { None, Bytes, Value, List };
    union Held {
        Held() noexcept {}
        ~Held() {}
        alignas(std::max_align_t) unsigned char bytes[kBytes];
        DynamicValue value;
        ItemsList list;
    };

    template <class T> static void BoxBytes(const unsigned char* bytes, DynamicValue& into) {
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        engine::reflect::ValueTraits<T>::Store(value, into);
    }

    template <class Source> static void Transfer(ChangedItems& into, Source&& from);
    void CopyFrom(const ChangedItems& other);
    void MoveFrom(ChangedItems& other) noexcept;
    void Release() noexcept;

    // Boxed on first read while `kind_` is `Bytes`.
    mutable Held held_;
    mutable Kind kind_ = Kind::None;
    Boxer box_ = nullptr;
};

}  // namespace Tether::Controls
