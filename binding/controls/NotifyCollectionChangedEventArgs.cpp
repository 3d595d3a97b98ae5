/*
 * Describes one collection change as old items with their index and new items with theirs, and
 * refuses arguments that do not fit the action. Add fills the new half, Remove the old half,
 * Replace and Move both, and Reset neither. The constructors check the action and then pass
 * through the Initialize helpers, except that the single-item add or remove fills its members in
 * the initialiser list. Overloads without an index pass -1.
 */
#include "binding/controls/NotifyCollectionChangedEventArgs.h"

#include <string>

#include "platform/core/Errors.h"

namespace Tether::Controls {

namespace {

using Kind = NotifyCollectionChangedAction;

// Used for an argument that is present but does not fit; a null list gets ArgumentMissingError
// from RequirePresent instead.
[[noreturn]] void Refuse(const char* text) { throw engine::ArgumentError(text); }

// Tests for null only, so an empty list passes.
void RequirePresent(const ItemsList& items, const char* name) {
    if (!items) throw engine::ArgumentMissingError(std::string("Value cannot be null. (Parameter '") + name + "')");
}

bool IsResetAddOrRemove(Kind action) { return action == Kind::Reset || action == Kind::Add || action == Kind::Remove; }

void RequireResetAddOrRemove(Kind action) {
    if (!IsResetAddOrRemove(action))
        Refuse("This constructor can only be used with the Reset, Add, or Remove actions.");
}

// Hands the action back, so that the check can be part of an initialiser list, where a plain
// statement cannot stand.
Kind CheckedResetAddOrRemove(Kind action) {
    RequireResetAddOrRemove(action);
    return action;
}

// A reset names neither items nor an index.
void RequireBareReset(bool itemsGiven, std::int32_t index, const char* itemsRule, const char* indexRule) {
    // Items are tested before the index, so a reset given both reports the items.
    if (itemsGiven) Refuse(itemsRule);
    if (index != -1) Refuse(indexRule);
}

void RequireAction(Kind action, Kind expected, const char* text) {
    if (action != expected) Refuse(text);
}

constexpr const char* kReplaceOnly = "This constructor can only be used with the Replace action.";
constexpr const char* kMoveOnly = "This constructor can only be used with the Move action.";

}  // namespace

DROPSTEP_REFLECT_ENUM(NotifyCollectionChangedAction, "Tether.Controls.NotifyCollectionChangedAction",
                      {{"Add", Kind::Add},
                       {"Remove", Kind::Remove},
                       {"Replace", Kind::Replace},
                       {"Move", Kind::Move},
                       {"Reset", Kind::Reset}});

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Kind action) : action(action) {
    RequireAction(action, Kind::Reset, "This constructor can only be used with the Reset action.");
}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Kind action, ItemsList changedItems)
    : NotifyCollectionChangedEventArgs(action, std::move(changedItems), -1) {}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Kind action, ItemsList changedItems,
                                                                   std::int32_t startingIndex)
    : action(action) {
    // The action is checked first, because the rules for the list and the index depend on it.
    RequireResetAddOrRemove(action);
    // Add and Remove need a list and take an index from -1 up. Reset is left to RequireBareReset,
    // which demands exactly -1: an index of 3 is accepted for Add but refused for Reset, while -2
    // is refused for both.
    if (action != Kind::Reset) {
        RequirePresent(changedItems, "changedItems");
        if (startingIndex < -1) Refuse("The value of startingIndex must be -1 or greater.");
    }
    // Noted before the list is moved into the view, since the pointer can no longer tell
    // afterwards.
    const bool given = changedItems != nullptr;
    InitializeResetAddOrRemove(given, ChangedItems::View(std::move(changedItems)), startingIndex,
                               "This constructor can only be used with the Reset action if changedItems is null",
                               "This constructor can only be used with the Reset action if startingIndex is -1");
}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Kind action, DynamicValue changedItem)
    : NotifyCollectionChangedEventArgs(action, std::move(changedItem), -1) {}

// The item goes straight into the one member that names it, so adding or removing a single
// item moves it once.
NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Kind action, DynamicValue changedItem,
                                                                   std::int32_t index)
    : action(CheckedResetAddOrRemove(action)),
      oldItems(action == Kind::Remove ? ChangedItems::Single(std::move(changedItem)) : ChangedItems()),
      newItems(action == Kind::Add ? ChangedItems::Single(std::move(changedItem)) : ChangedItems()),
      oldIndex(action == Kind::Remove ? index : -1),
      newIndex(action == Kind::Add ? index : -1) {
    // changedItem is still whole here: an initialiser above moves from it only for Remove or Add,
    // so with Reset neither has, and IsNone() sees what the caller passed.
    if (action == Kind::Reset)
        RequireBareReset(!changedItem.IsNone(), index,
                         "This constructor can only be used with the Reset action if changedItem is null",
                         "This constructor can only be used with the Reset action if index is -1");
}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Kind action, ItemsList newItems, ItemsList oldItems)
    : NotifyCollectionChangedEventArgs(action, std::move(newItems), std::move(oldItems), -1) {}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Kind action, ItemsList newItems, ItemsList oldItems,
                                                                   std::int32_t startingIndex)
    : action(action) {
    RequireAction(action, Kind::Replace, kReplaceOnly);
    // A replacement has two sides, so both lists must be there. One starting index serves both, as
    // the new items take the place of the old.
    RequirePresent(newItems, "newItems");
    RequirePresent(oldItems, "oldItems");
    InitializeReplace(ChangedItems::View(std::move(newItems)), ChangedItems::View(std::move(oldItems)), startingIndex);
}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Kind action, DynamicValue newItem,
                                                                   DynamicValue oldItem)
    : NotifyCollectionChangedEventArgs(action, std::move(newItem), std::move(oldItem), -1) {}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Kind action, DynamicValue newItem,
                                                                   DynamicValue oldItem, std::int32_t index)
    : action(action) {
    RequireAction(action, Kind::Replace, kReplaceOnly);
    // Unlike the list form, this one makes no null test; the two values are wrapped as they come.
    InitializeReplace(ChangedItems::Single(std::move(newItem)), ChangedItems::Single(std::move(oldItem)), index);
}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Kind action, ItemsList changedItems,
                                                                   std::int32_t index, std::int32_t oldIndex)
    : action(action) {
    // The new index comes before the old one in the parameters: 1 followed by 4 says that the
    // items went from 4 to 1.
    RequireAction(action, Kind::Move, kMoveOnly);
    if (index < -1) Refuse("The value of index must be -1 or greater.");
    InitializeMove(ChangedItems::View(std::move(changedItems)), index, oldIndex);
}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Kind action, DynamicValue changedItem,
                                                                   std::int32_t index, std::int32_t oldIndex)
    : action(action) {
    RequireAction(action, Kind::Move, kMoveOnly);
    if (index < -1) Refuse("The value of index must be -1 or greater.");
    // Wrapping the value as a single-item list lets both Move forms share one helper.
    InitializeMove(ChangedItems::Single(std::move(changedItem)), index, oldIndex);
}

// Fills the new half and leaves the old half alone, so Move and Replace can call this and
// InitializeRemove one after the other.
void NotifyCollectionChangedEventArgs::InitializeAdd(ChangedItems&& items, std::int32_t index) {
    newItems = std::move(items);
    newIndex = index;
}

void NotifyCollectionChangedEventArgs::InitializeRemove(ChangedItems&& items, std::int32_t index) {
    oldItems = std::move(items);
    oldIndex = index;
}

void NotifyCollectionChangedEventArgs::InitializeResetAddOrRemove(bool itemsGiven, ChangedItems&& items,
                                                                  std::int32_t index, const char* itemsRule,
                                                                  const char* indexRule) {
    // itemsGiven travels apart from the items because the reset rule asks whether a list was
    // handed over, not what it holds: an empty list that is not null is refused for Reset too.
    if (action != Kind::Reset)
        InitializeAddOrRemove(std::move(items), index);
    else
        RequireBareReset(itemsGiven, index, itemsRule, indexRule);
}

void NotifyCollectionChangedEventArgs::InitializeAddOrRemove(ChangedItems&& items, std::int32_t index) {
    // Whatever is not Add is treated as Remove here, so other actions must be ruled out
    // beforehand. RequireResetAddOrRemove and the Reset branch of the caller do that.
    if (action == Kind::Add)
        InitializeAdd(std::move(items), index);
    else
        InitializeRemove(std::move(items), index);
}

void NotifyCollectionChangedEventArgs::InitializeMove(ChangedItems&& changedItems, std::int32_t newItemIndex,
                                                      std::int32_t oldItemIndex) {
    // Both halves name the same items, so the first gets a copy and the second takes the original;
    // moving first would leave nothing to copy. A move from 4 to 1 ends with newIndex 1 and
    // oldIndex 4.
    InitializeAdd(ChangedItems(changedItems), newItemIndex);
    InitializeRemove(std::move(changedItems), oldItemIndex);
}

void NotifyCollectionChangedEventArgs::InitializeReplace(ChangedItems&& addedItems, ChangedItems&& removedItems,
                                                         std::int32_t index) {
    // Both halves get the same index. Replacing C at 2 in A, B, C, D gives 2 and 2; ItemsControl
    // then removes the child of C, counts D as live child 2 and puts the new child before it.
    InitializeAdd(std::move(addedItems), index);
    InitializeRemove(std::move(removedItems), index);
}

}  // namespace Tether::Controls
