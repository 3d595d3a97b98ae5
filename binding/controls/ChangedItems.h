#pragma once
// The items a collection change names: none, one item held inline (so a single-item change
// allocates nothing), or a shared read-only list.
#include <cstddef>
#include <memory>
#include <vector>

#include "binding/common/DynamicValue.h"

namespace Tether::Controls {

using ItemsList = std::shared_ptr<const std::vector<DynamicValue>>;

class ChangedItems {
public:
    ChangedItems() = default;
    static ChangedItems Single(DynamicValue item) { return ChangedItems(std::move(item)); }
    // A read-only view of the list; none for an absent list.
    static ChangedItems View(ItemsList list) { return ChangedItems(std::move(list)); }

    bool IsNone() const { return !hasSingle_ && !list_; }
    std::size_t size() const { return hasSingle_ ? 1 : list_ ? list_->size() : 0; }
    const DynamicValue* begin() const { return hasSingle_ ? &single_ : list_ ? list_->data() : nullptr; }
    const DynamicValue* end() const { return begin() + size(); }
    const DynamicValue& operator[](std::size_t index) const { return begin()[index]; }

private:
    explicit ChangedItems(DynamicValue item) : single_(std::move(item)), hasSingle_(true) {}
    explicit ChangedItems(ItemsList list) : list_(std::move(list)) {}

    DynamicValue single_;
    bool hasSingle_ = false;
    ItemsList list_;
};

}  // namespace Tether::Controls
