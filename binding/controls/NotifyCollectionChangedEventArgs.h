#pragma once
// What changed in a collection and where. Each constructor accepts only the actions it is
// made for and refuses others with an argument error; indices not given are -1. Collections
// raising their own changes use the named makers instead, which check nothing: what they
// are given is right by construction, and a raise pays only for filling the fields.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>

#include "binding/common/DynamicValue.h"
#include "binding/common/EventArgs.h"
#include "binding/controls/ChangedItems.h"
#include "binding/controls/NotifyCollectionChangedAction.h"

namespace Tether::Controls {

class NotifyCollectionChangedEventArgs : public Common::EventArgs {
public:
    // Reset.
    explicit NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action);
    // Reset (no items, index -1), Add or Remove of several items.
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemsList changedItems);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemsList changedItems,
                                     std::int32_t startingIndex);
    // Reset (no item, index -1), Add or Remove of one item.
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, DynamicValue changedItem);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, DynamicValue changedItem,
                                     std::int32_t index);
    // Replace.
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemsList newItems, ItemsList oldItems);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemsList newItems, ItemsList oldItems,
                                     std::int32_t startingIndex);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, DynamicValue newItem, DynamicValue oldItem);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, DynamicValue newItem, DynamicValue oldItem,
                                     std::int32_t index);
    // Move.
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemsList changedItems, std::int32_t index,
                                     std::int32_t oldIndex);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, DynamicValue changedItem, std::int32_t index,
                                     std::int32_t oldIndex);

    static NotifyCollectionChangedEventArgs Reset() {
        return {NotifyCollectionChangedAction::Reset, NoItem<DynamicValue>(), NoItem<DynamicValue>(), -1, -1};
    }
    template <class T> static NotifyCollectionChangedEventArgs Added(const T& item, std::int32_t index) {
        return {NotifyCollectionChangedAction::Add, &item, NoItem<T>(), index, -1};
    }
    template <class T> static NotifyCollectionChangedEventArgs Removed(const T& item, std::int32_t index) {
        return {NotifyCollectionChangedAction::Remove, NoItem<T>(), &item, -1, index};
    }
    template <class T>
    static NotifyCollectionChangedEventArgs Replaced(const T& newItem, const T& oldItem, std::int32_t index) {
        return {NotifyCollectionChangedAction::Replace, &newItem, &oldItem, index, index};
    }
    template <class T>
    static NotifyCollectionChangedEventArgs Moved(const T& item, std::int32_t index, std::int32_t oldIndex) {
        return {NotifyCollectionChangedAction::Move, &item, &item, index, oldIndex};
    }

    NotifyCollectionChangedAction Action() const { return action; }
    const ChangedItems& NewItems() const { return newItems; }
    const ChangedItems& OldItems() const { return oldItems; }
    std::int32_t NewStartingIndex() const { return newIndex; }
    std::int32_t OldStartingIndex() const { return oldIndex; }

private:
    // Each item named is boxed once, into its place.
    template <class T> static constexpr const T* NoItem() { return nullptr; }
    template <class T>
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, const T* newItem, const T* oldItem,
                                     std::int32_t newIndex, std::int32_t oldIndex)
        : action(action), oldItems(oldItem), newItems(newItem), oldIndex(oldIndex), newIndex(newIndex) {}

    void InitializeAdd(ChangedItems&& items, std::int32_t index);
    void InitializeRemove(ChangedItems&& items, std::int32_t index);
    void InitializeAddOrRemove(ChangedItems&& items, std::int32_t index);
    void InitializeResetAddOrRemove(bool itemsGiven, ChangedItems&& items, std::int32_t index, const char* itemsRule,
                                    const char* indexRule);
    void InitializeMove(ChangedItems&& changedItems, std::int32_t newItemIndex, std::int32_t oldItemIndex);
    void InitializeReplace(ChangedItems&& addedItems, ChangedItems&& removedItems, std::int32_t index);

    NotifyCollectionChangedAction action;
    ChangedItems oldItems;
    ChangedItems newItems;
    std::int32_t oldIndex = -1;
    std::int32_t newIndex = -1;
};

}  // namespace Tether::Controls
