/*
 * Gives one Count and At over two kinds of list: Of settles which kind the value is, and both
 * readers then branch on list_.
 */
#include "binding/controls/ItemsListView.h"

namespace Tether::Controls {

std::optional<ItemsListView> ItemsListView::Of(const DynamicValue& value) {
    if (const auto* list = dynamic_cast<const IItemList*>(value.AsObject())) {
        ItemsListView view(value);
        view.list_ = list;
        return view;
    }
    const auto* record = value.TryGet<engine::reflect::RecordValue>();
    if (!record || !record->type || !record->type->List()) return std::nullopt;
    ItemsListView view(value);
    // Read again from the view's own copy, so that ops_ and data_ come from the record the view
    // holds and not from the caller's.
    const auto* held = view.value_.TryGet<engine::reflect::RecordValue>();
    view.ops_ = held->type->List();
    view.data_ = held->data.get();
    return view;
}

std::int32_t ItemsListView::Count() const {
    if (list_) return list_->ItemCount();
    return static_cast<std::int32_t>(ops_->size(data_));
}

DynamicValue ItemsListView::At(std::int32_t index) const {
    if (list_) return list_->ItemAt(index);
    DynamicValue item;
    // The index is not checked here; callers keep it from 0 to Count() - 1.
    ops_->elementOps.toValue(ops_->at(const_cast<void*>(data_), static_cast<std::size_t>(index)), item);
    return item;
}

}  // namespace Tether::Controls
