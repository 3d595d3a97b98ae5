/*
 * Keeps a hand-managed tagged union in step with its tag: `kind_` says which member of `held_` is
 * alive, and the code here constructs and destroys those members explicitly. Copying and moving
 * both go through `Transfer`, which overwrites its target without releasing it, so assignment
 * releases first. Reading through `begin` can change the representation even of a const record.
 */
#include "binding/controls/ChangedItems.h"

#include <utility>

namespace Tether::Controls {

ChangedItems& ChangedItems::operator=(const ChangedItems& other) {
    if (this != &other) {
        ChangedItems copy(other);  // a failing copy leaves this one as it was
        *this = std::move(copy);
    }
    return *this;
}

ChangedItems& ChangedItems::operator=(ChangedItems&& other) noexcept {
    if (this != &other) {
        if (kind_ >= Kind::Value) Release();
        MoveFrom(other);
    }
    return *this;
}

ChangedItems ChangedItems::Single(DynamicValue item) {
    ChangedItems items;
    new (&items.held_.value) DynamicValue(std::move(item));
    items.kind_ = Kind::Value;
    return items;
}

ChangedItems ChangedItems::View(ItemsList list) {
    ChangedItems items;
    // An absent list stays `None`, so `size` and `begin` never dereference null; an empty list
    // still becomes `List`, with size 0.
    if (!list) return items;
    new (&items.held_.list) ItemsList(std::move(list));
    items.kind_ = Kind::List;
    return items;
}

const DynamicValue* ChangedItems::begin() const {
    switch (kind_) {
        case Kind::None:
            return nullptr;
        case Kind::Bytes: {
            // Boxed into a local first, because `held_.value` shares storage with the bytes `box_`
            // is reading.
            DynamicValue boxed;
            box_(held_.bytes, boxed);
            new (&held_.value) DynamicValue(std::move(boxed));
            kind_ = Kind::Value;
            return &held_.value;
        }
        case Kind::Value:
            return &held_.value;
        case Kind::List:
            return held_.list->data();
    }
    return nullptr;
}

// Copies or moves what `from` holds into the empty `into`, as `Source` says.
template <class Source> void ChangedItems::Transfer(ChangedItems& into, Source&& from) {
    switch (from.kind_) {
        case Kind::None:
            break;
        case Kind::Bytes:
            std::memcpy(into.held_.bytes, from.held_.bytes, kBytes);
            break;
        case Kind::Value:
            new (&into.held_.value) DynamicValue(std::forward<Source>(from).held_.value);
            break;
        case Kind::List:
            new (&into.held_.list) ItemsList(std::forward<Source>(from).held_.list);
            break;
    }
    into.box_ = from.box_;
    into.kind_ = from.kind_;
}

void ChangedItems::CopyFrom(const ChangedItems& other) { Transfer(*this, other); }

// The moved-from record is left empty, not holding a moved-from list.
void ChangedItems::MoveFrom(ChangedItems& other) noexcept {
    Transfer(*this, std::move(other));
    // A `Bytes` source owns nothing and keeps its item.
    if (other.kind_ >= Kind::Value) other.Release();
}

// Call only for `Value` or `List`: any kind but `Value` is destroyed as a list.
void ChangedItems::Release() noexcept {
    if (kind_ == Kind::Value)
        held_.value.~DynamicValue();
    else
        held_.list.~ItemsList();
    kind_ = Kind::None;
}

}  // namespace Tether::Controls
