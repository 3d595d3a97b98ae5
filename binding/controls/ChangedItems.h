#pragma once
// The items a collection change names: none, one item held inline (so a single-item change
// allocates nothing), or a shared read-only list. One item of a typed collection whose value
// is a few plain bytes (a number, a flag, a vector) is kept as those bytes and boxed into a
// dynamic value only when a handler first reads it: most changes are raised to handlers that
// look at the index alone.
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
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
    // User-provided, so that `ChangedItems()` sets the few members that say "none" instead of
    // zeroing every byte of the inline storage.
    ChangedItems() {}
    static ChangedItems Single(DynamicValue item) { return ChangedItems(std::move(item)); }
    // One item of a typed collection.
    template <class T> static ChangedItems Of(const T& item) {
        if constexpr (KeptAsBytes<T>)
            return ChangedItems(Bytes{}, item);
        else
            return ChangedItems(BoxItem(item));
    }
    // A read-only view of the list; none for an absent list.
    static ChangedItems View(ItemsList list) { return ChangedItems(std::move(list)); }

    bool IsNone() const { return !single_ && !box_ && !list_; }
    std::size_t size() const { return single_ || box_ ? 1 : list_ ? list_->size() : 0; }
    const DynamicValue* begin() const {
        if (box_ && !single_) box_(bytes_, single_.emplace());
        return single_ ? &*single_ : list_ ? list_->data() : nullptr;
    }
    const DynamicValue* end() const { return begin() + size(); }
    const DynamicValue& operator[](std::size_t index) const { return begin()[index]; }

private:
    static constexpr std::size_t kBytes = 16;
    template <class T>
    static constexpr bool KeptAsBytes = !std::is_same_v<T, DynamicValue> && std::is_trivially_copyable_v<T> &&
                                        sizeof(T) <= kBytes && alignof(T) <= alignof(std::max_align_t);
    using Boxer = void (*)(const unsigned char* bytes, DynamicValue& into);
    struct Bytes {};

    template <class T> ChangedItems(Bytes, const T& item) {
        std::memcpy(bytes_, &item, sizeof(T));
        box_ = [](const unsigned char* bytes, DynamicValue& into) {
            T value;
            std::memcpy(&value, bytes, sizeof(T));
            engine::reflect::ValueTraits<T>::Store(value, into);
        };
    }
    explicit ChangedItems(DynamicValue item) : single_(std::move(item)) {}
    explicit ChangedItems(ItemsList list) : list_(std::move(list)) {}

    // Boxed on first read when `box_` is set; held from the start otherwise.
    mutable std::optional<DynamicValue> single_;
    Boxer box_ = nullptr;
    alignas(std::max_align_t) unsigned char bytes_[kBytes];
    ItemsList list_;
};

}  // namespace Tether::Controls
