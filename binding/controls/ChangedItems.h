#pragma once
// The items a collection change names: none, one item held inline (so a single-item change
// allocates nothing), or a shared read-only list.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "binding/common/DynamicValue.h"
#include "platform/reflect/ValueTraits.h"

namespace Tether::Controls {

using ItemsList = std::shared_ptr<const std::vector<DynamicValue>>;

class ChangedItems {
public:
    ChangedItems() = default;
    static ChangedItems Single(DynamicValue item) { return ChangedItems(std::move(item)); }
    // One item of a typed collection, stored straight into the inline value.
    template <class T> static ChangedItems Of(const T& item) { return ChangedItems(Boxing{}, item); }
    // A read-only view of the list; none for an absent list.
    static ChangedItems View(ItemsList list) { return ChangedItems(std::move(list)); }

    bool IsNone() const { return !hasSingle_ && !list_; }
    std::size_t size() const { return hasSingle_ ? 1 : list_ ? list_->size() : 0; }
    const DynamicValue* begin() const { return hasSingle_ ? &single_ : list_ ? list_->data() : nullptr; }
    const DynamicValue* end() const { return begin() + size(); }
    const DynamicValue& operator[](std::size_t index) const { return begin()[index]; }

private:
    struct Boxing {};
    template <class T> ChangedItems(Boxing, const T& item) : hasSingle_(true) {
        if constexpr (std::is_same_v<T, DynamicValue>)
            single_ = item;
        else
            engine::reflect::ValueTraits<T>::Store(item, single_);
    }
    explicit ChangedItems(DynamicValue item) : single_(std::move(item)), hasSingle_(true) {}
    explicit ChangedItems(ItemsList list) : list_(std::move(list)) {}

    DynamicValue single_;
    bool hasSingle_ = false;
    ItemsList list_;
};

}  // namespace Tether::Controls
