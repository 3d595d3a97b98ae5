// Items controls keep one child per item and follow single collection changes.
#include <gtest/gtest.h>

#include <thread>

#include "binding/controls/ItemsControl.h"
#include "binding/controls/Query.h"
#include "tests/binding/controls/ControlsFixture.h"

using Tether::DynamicValue;
using Tether::Controls::ItemsControl;

namespace controls_tests {
namespace {

// Puts the position into the text, 7 becoming w7, so that a lost or misplaced item shows up in a
// comparison.
std::string Numbered(int i) {
    std::string text = "w";
    text += std::to_string(i);
    return text;
}

// Binds an items control to the observable collection and counts its update events, which tells
// one batch of changes from several.
class ItemsControlTest : public ControlsTest {
protected:
    ItemsControlTest() {
        items->ItemTemplate()->SetValue(row);
        Point(*items->ItemsSourceEndpoint(), dataObject, "items");
        // The key made from this and the counter's address identifies the listener; the counter
        // includes updates from the first frames, so tests reset it before measuring.
        items->onUpdate()->AddListener(engine::HandlerKey::Token(this, &updates), [this] { ++updates; });
    }
    void Fill(std::initializer_list<const char*> texts) {
        for (const char* text : texts) data->items->Add(text);
    }

    engine::Ref<ItemsControl> items = control->Add<ItemsControl>();
    int updates = 0;
};

TEST_F(ItemsControlTest, OneInsertOnTheMainThreadCreatesExactlyOneChildAtItsIndex) {
    Fill({"a", "b", "c", "d", "e"});
    StepFrames(2);
    // A copy of the child list, holding the objects themselves, so later comparisons are by
    // identity and not by content.
    const std::vector<std::shared_ptr<engine::SceneObject>> before = control->Children();
    updates = 0;

    data->items->Insert(2, "new");
    // No frame has run since the insert: a change made on the main thread is applied inside the
    // call.
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(control->ChildCount(), 6u);
    EXPECT_EQ(ChildValues(*control), Values({"a", "b", "new", "c", "d", "e"}));
    for (std::size_t i : {0u, 1u}) EXPECT_EQ(control->Children()[i], before[i]);  // nothing was rebuilt
    // Children behind the insertion moved up by one, so the new index 3 holds what was at index 2,
    // the object for c.
    for (std::size_t i : {3u, 4u, 5u}) EXPECT_EQ(control->Children()[i], before[i - 1]);
    StepFrames(1);
    // The frame must not apply the same change a second time.
    EXPECT_EQ(updates, 1);
}

TEST_F(ItemsControlTest, RemovesMovesAndReplacesKeepTheChildrenInItemOrder) {
    Fill({"a", "b", "c"});
    StepFrames(2);
    data->items->Move(0, 2);
    EXPECT_EQ(ChildValues(*control), Values({"b", "c", "a"}));
    // From b, c, a this gives b, C, a, and removing index 0 leaves C, a.
    data->items->Set(1, "C");
    data->items->RemoveAt(0);
    StepFrames(1);
    EXPECT_EQ(ChildValues(*control), Values({"C", "a"}));
    // Removed children are inactive but still counted until the frame ends, so this count holds
    // only after the step above.
    EXPECT_EQ(control->ChildCount(), 2u);
}

TEST_F(ItemsControlTest, ClearingRebuildsWithNoChildren) {
    Fill({"a", "b"});
    StepFrames(2);
    data->items->Clear();
    StepFrames(1);
    EXPECT_EQ(control->ChildCount(), 0u);
}

TEST_F(ItemsControlTest, RepeatedItemsEachGetAChild) {
    Fill({"same", "same", "other"});
    StepFrames(2);
    EXPECT_EQ(ChildValues(*control), Values({"same", "same", "other"}));
    // The item at index 1 equals the one at index 0; exactly one of the two children may go.
    data->items->RemoveAt(1);
    StepFrames(1);
    EXPECT_EQ(ChildValues(*control), Values({"same", "other"}));
}

TEST_F(ItemsControlTest, AnEngineListIsShownAndASequenceThatIsNoListShowsNothing) {
    // A plain vector raises no notifications, so its contents are read when the source is bound.
    data->lines = {"x", "y"};
    Point(*items->ItemsSourceEndpoint(), dataObject, "lines");
    StepFrames(2);
    EXPECT_EQ(ChildValues(*control), Values({"x", "y"}));

    // The query could yield q, but it is a sequence and not a list, so the control shows no item
    // and drops the children for x and y.
    data->value = DynamicValue(std::make_shared<Tether::Controls::Query>([] { return Values({"q"}); }));
    Point(*items->ItemsSourceEndpoint(), dataObject, "value");
    StepFrames(1);
    EXPECT_EQ(control->ChildCount(), 0u);
}

TEST_F(ItemsControlTest, AQueryReplacingAQueryLeavesTheItemsSourceUnchanged) {
    const DynamicValue first(std::make_shared<Tether::Controls::Query>([] { return Values({"1"}); }));
    data->value = first;
    Point(*items->ItemsSourceEndpoint(), dataObject, "value");
    StepFrames(2);
    data->value = DynamicValue(std::make_shared<Tether::Controls::Query>([] { return Values({"2"}); }));
    StepFrames(1);
    // The second query does not replace the first as the source, although the bound field now
    // holds it.
    EXPECT_EQ(items->ItemsSource(), first);
    EXPECT_EQ(control->ChildCount(), 0u);
}

TEST_F(ItemsControlTest, AnItemWithoutATemplateGetsNoChild) {
    items->ItemTemplate()->SetValue(nullptr);
    Fill({"a"});
    StepFrames(2);
    EXPECT_EQ(control->ChildCount(), 0u);
    // The item leaves no entry in the map either, so the map lists no item without an object.
    EXPECT_EQ(items->ItemToSceneObjectMap().Size(), 0u);
}

// Run under ThreadSanitizer too (see binding/README.md): the worker raises the notifications
// while the main thread runs frames.
TEST_F(ItemsControlTest, ChangesFromAWorkerThreadAppearAtTheNextAfterUpdatesStepInOrder) {
    StepFrames(2);
    updates = 0;
    // The worker captures its own pointer to the collection and therefore does not touch the data
    // component while adding.
    std::thread worker([collection = data->items] {
        for (int i = 0; i < 50; ++i) collection->Add(Numbered(i));
    });
    worker.join();
    // All fifty adds are done, yet no child exists: changes from another thread wait for a frame
    // on the main thread.
    EXPECT_EQ(control->ChildCount(), 0u);
    EXPECT_EQ(updates, 0);
    StepFrames(1);
    // The fifty waiting changes are applied together and reported as one update.
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(control->ChildCount(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ChildValues(*control)[i], DynamicValue(Numbered(i)));
}

TEST_F(ItemsControlTest, AWorkerAddingWhileFramesRunLosesNothing) {
    StepFrames(2);
    std::atomic<bool> done{false};
    std::thread worker([collection = data->items, &done] {
        for (int i = 0; i < 200; ++i) collection->Add(Numbered(i));
        // Set after the last add, so the main loop keeps running frames for as long as changes can
        // arrive.
        done = true;
    });
    while (!done) StepFrames(1);
    worker.join();
    // The last adds may have come after the loop's final frame had taken its changes; this frame
    // picks them up.
    StepFrames(1);
    ASSERT_EQ(control->ChildCount(), 200u);
    EXPECT_EQ(ChildValues(*control).back(), DynamicValue(std::string("w199")));
}

}  // namespace
}  // namespace controls_tests
