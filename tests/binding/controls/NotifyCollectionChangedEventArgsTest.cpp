/*
 * Checks the constructors of the collection change arguments: which combinations they refuse, with
 * what message, and where accepted values end up. Refused cases sit in tables of small functions,
 * run one at a time by a helper that turns the expected exception into its text. Accepted cases
 * build one object for each action and read back its new and old sides. The action decides which
 * side is filled; an unused side has no items and index -1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "binding/controls/NotifyCollectionChangedEventArgs.h"
#include "platform/core/Errors.h"

using Tether::DynamicValue;
using Tether::Controls::ItemsList;
using Tether::Controls::NotifyCollectionChangedEventArgs;
using Action = Tether::Controls::NotifyCollectionChangedAction;
using Args = NotifyCollectionChangedEventArgs;

namespace {

// Moves the values into a shared list that is constant from then on, the form in which the
// constructors take several items.
ItemsList List(std::vector<DynamicValue> items) {
    return std::make_shared<const std::vector<DynamicValue>>(std::move(items));
}

// Returns the message of the expected error, or accepted if nothing was thrown, so a missing
// refusal appears as a text mismatch. An exception unrelated to Error is not caught here and fails
// the test.
template <class Error> std::string Refusal(const std::function<void()>& make) {
    try {
        make();
    } catch (const Error& e) {
        return e.what();
    }
    return "accepted";
}

}  // namespace

TEST(NotifyCollectionChangedEventArgs, RefusedArgumentsNameTheirRule) {
    // A null list, which is not the same as an empty one: Reset requires it, while the other
    // actions refuse it.
    const ItemsList none;
    const ItemsList items = List({DynamicValue("a")});
    const DynamicValue item("a");
    struct Case {
        // Construction is wrapped in a function so that the exception arises inside the helper and
        // not while the table is being built.
        std::function<void()> make;
        const char* text;
    };
    // Each row breaks one rule of one constructor: an action it does not serve, items or an index
    // given to Reset, or an index below -1. With Add, for example, -2 is refused, because -1 is
    // the lowest value and stands for no index. The single-item forms have their own wording,
    // changedItem and index instead of changedItems and startingIndex.
    const Case argumentErrors[] = {
        {[] { Args(Action::Add); }, "This constructor can only be used with the Reset action."},
        {[&] { Args(Action::Move, items, 0); },
         "This constructor can only be used with the Reset, Add, or Remove actions."},
        {[&] { Args(Action::Reset, items); },
         "This constructor can only be used with the Reset action if changedItems is null"},
        {[&] { Args(Action::Reset, none, 0); },
         "This constructor can only be used with the Reset action if startingIndex is -1"},
        {[&] { Args(Action::Add, items, -2); }, "The value of startingIndex must be -1 or greater."},
        {[&] { Args(Action::Replace, item); },
         "This constructor can only be used with the Reset, Add, or Remove actions."},
        {[&] { Args(Action::Reset, item); },
         "This constructor can only be used with the Reset action if changedItem is null"},
        {[&] { Args(Action::Reset, DynamicValue(), 2); },
         "This constructor can only be used with the Reset action if index is -1"},
        {[&] { Args(Action::Add, items, items); }, "This constructor can only be used with the Replace action."},
        {[&] { Args(Action::Move, item, item, 1); }, "This constructor can only be used with the Replace action."},
        {[&] { Args(Action::Replace, items, 1, 0); }, "This constructor can only be used with the Move action."},
        {[&] { Args(Action::Add, item, 1, 0); }, "This constructor can only be used with the Move action."},
        {[&] { Args(Action::Move, items, -2, 0); }, "The value of index must be -1 or greater."},
        {[&] { Args(Action::Move, item, -2, 0); }, "The value of index must be -1 or greater."},
    };
    for (const auto& c : argumentErrors) EXPECT_EQ(Refusal<engine::ArgumentError>(c.make), c.text);
    // Here the action fits the constructor but its list is null, which gives a different error
    // type that names the parameter. Replace checks the new and the old list separately.
    const Case missing[] = {
        {[&] { Args(Action::Add, none, 0); }, "Value cannot be null. (Parameter 'changedItems')"},
        {[&] { Args(Action::Remove, none); }, "Value cannot be null. (Parameter 'changedItems')"},
        {[&] { Args(Action::Replace, none, items, 0); }, "Value cannot be null. (Parameter 'newItems')"},
        {[&] { Args(Action::Replace, items, none); }, "Value cannot be null. (Parameter 'oldItems')"},
    };
    for (const auto& c : missing) EXPECT_EQ(Refusal<engine::ArgumentMissingError>(c.make), c.text);
}

TEST(NotifyCollectionChangedEventArgs, AcceptedArgumentsAreStoredWhereTheirActionSays) {
    const ItemsList added = List({DynamicValue("n")});
    const ItemsList removed = List({DynamicValue("o")});
    // The same null list and -1 that other calls are refused for or leave out are the valid
    // arguments of a Reset.
    const Args reset(Action::Reset, ItemsList(), -1);
    EXPECT_TRUE(reset.NewItems().IsNone());
    EXPECT_TRUE(reset.OldItems().IsNone());
    EXPECT_EQ(reset.NewStartingIndex(), -1);

    // Add fills the new side alone: one item at index 2, while the old side stays without items
    // and at -1.
    const Args add(Action::Add, added, 2);
    EXPECT_EQ(add.NewItems().size(), 1u);
    EXPECT_EQ(add.NewItems()[0], DynamicValue("n"));
    EXPECT_EQ(add.NewStartingIndex(), 2);
    EXPECT_TRUE(add.OldItems().IsNone());
    EXPECT_EQ(add.OldStartingIndex(), -1);

    const Args remove(Action::Remove, DynamicValue("o"), 7);  // no range test on the index
    // A removed item is found on the old side, and the single value has been wrapped as a list of
    // one.
    EXPECT_EQ(remove.OldItems()[0], DynamicValue("o"));
    EXPECT_EQ(remove.OldStartingIndex(), 7);

    // The new list comes before the old one, and the one index is stored for both sides.
    const Args replace(Action::Replace, added, removed, 1);
    EXPECT_EQ(replace.NewItems().begin(), added->data());  // stored unchanged, not copied
    EXPECT_EQ(replace.OldItems()[0], DynamicValue("o"));
    EXPECT_EQ(replace.NewStartingIndex(), 1);
    EXPECT_EQ(replace.OldStartingIndex(), 1);

    // The target index comes first and the source second: 3 becomes the new index and 0 the old
    // one. The moved item appears on both sides.
    const Args move(Action::Move, DynamicValue("m"), 3, 0);
    EXPECT_EQ(move.NewItems()[0], DynamicValue("m"));
    EXPECT_EQ(move.OldItems()[0], DynamicValue("m"));
    EXPECT_EQ(move.NewStartingIndex(), 3);
    EXPECT_EQ(move.OldStartingIndex(), 0);
}
