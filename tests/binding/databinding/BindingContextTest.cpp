// Data contexts pass values down the hierarchy through bindings they drive themselves.
#include <gtest/gtest.h>

#include "binding/dataaware/DataSource.h"
#include "binding/databinding/BindingContext.h"
#include "tests/binding/databinding/Models.h"
#include "tests/support/EngineFixture.h"

using Tether::DynamicValue;
using Tether::DataBinding::BindingContext;

namespace {

// Three nested objects with a context on each. Values set at the top must pass through the middle
// context to reach the bottom one.
class BindingContextTest : public testing_support::EngineTest {
protected:
    engine::Ref<BindingContext> Context(const engine::Ref<engine::SceneObject>& object) {
        return object->Add<BindingContext>();
    }

    engine::Ref<engine::SceneObject> top = MakeObject("Top");
    engine::Ref<engine::SceneObject> middle = MakeObject("Middle", top);
    engine::Ref<engine::SceneObject> bottom = MakeObject("Bottom", middle);
    engine::Ref<BindingContext> topContext = Context(top);
    engine::Ref<BindingContext> middleContext = Context(middle);
    engine::Ref<BindingContext> bottomContext = Context(bottom);
};

}  // namespace

TEST_F(BindingContextTest, AValueReachesThreeLevelsDownOneLevelPerFrameAndFollowsChanges) {
    topContext->SetValue(DynamicValue(std::string("item")));
    StepFrames(1);
    EXPECT_EQ(middleContext->Value(), DynamicValue(std::string("item")));
    // The bottom context reads from the middle one, which received the value only in the previous
    // frame, hence the second step.
    StepFrames(1);
    EXPECT_EQ(bottomContext->Value(), DynamicValue(std::string("item")));
    EXPECT_TRUE(bottomContext->IsInheriting());
    // The parent is the nearest context above, not the topmost one.
    EXPECT_EQ(bottomContext->Parent().get(), middleContext.get());

    topContext->SetValue(DynamicValue(7));
    StepFrames(2);
    EXPECT_EQ(bottomContext->Value(), DynamicValue(7));
}

TEST_F(BindingContextTest, AnOutsideValueEndsInheritanceUntilItIsTurnedBackOn) {
    topContext->SetValue(DynamicValue(1));
    StepFrames(2);
    middleContext->SetValue(DynamicValue(1));  // the inherited value itself keeps the inheritance
    EXPECT_TRUE(middleContext->IsInheriting());
    // 99 differs from the inherited 1, so it counts as coming from outside and switches
    // inheritance off.
    middleContext->SetValue(DynamicValue(99));
    EXPECT_FALSE(middleContext->IsInheriting());
    topContext->SetValue(DynamicValue(2));
    // Two frames are more than the one frame a value needs from top to middle, so 99 staying put
    // shows that the link is really off.
    StepFrames(2);
    EXPECT_EQ(middleContext->Value(), DynamicValue(99));

    // Turning inheritance back on gives up the local 99 and fetches the current 2, not the 1 held
    // before.
    middleContext->SetIsInheriting(true);
    StepFrames(1);
    EXPECT_EQ(middleContext->Value(), DynamicValue(2));
}

TEST_F(BindingContextTest, AValueGivenBeforeTheFirstFrameIsKept) {
    topContext->SetValue(DynamicValue(1));
    // Set before any frame has run, so there is no inherited value yet to compare with; the 5 must
    // survive the start-up of the context. Its parent is found all the same, as the last check
    // shows.
    middleContext->SetValue(DynamicValue(5));
    StepFrames(3);
    EXPECT_EQ(middleContext->Value(), DynamicValue(5));
    EXPECT_FALSE(middleContext->IsInheriting());
    EXPECT_EQ(middleContext->Parent().get(), topContext.get());
}

TEST_F(BindingContextTest, MovingUnderAnotherParentClearsTheValueAndInheritsFromTheNewAncestor) {
    const auto other = MakeObject("Other");
    const auto otherContext = Context(other);
    topContext->SetValue(DynamicValue(1));
    otherContext->SetValue(DynamicValue(2));
    StepFrames(3);
    // The move has to start from an inherited 1, or the cleared value checked afterwards would
    // prove nothing.
    ASSERT_EQ(bottomContext->Value(), DynamicValue(1));

    bottom->SetParent(other);
    StepFrames(1);  // the move is seen: value cleared, inheritance started again
    EXPECT_TRUE(bottomContext->Value().IsNone());
    StepFrames(1);
    EXPECT_EQ(bottomContext->Value(), DynamicValue(2));
    EXPECT_EQ(bottomContext->Parent().get(), otherContext.get());
}

TEST_F(BindingContextTest, RemovingAnInheritingContextLeavesItsParentAlone) {
    topContext->SetValue(DynamicValue(3));
    StepFrames(2);
    // Removal must not push an empty value up into the top context, and the change to 4 below
    // checks that the top still works with no context in the middle.
    engine::RemoveNow(middleContext);
    EXPECT_EQ(topContext->Value(), DynamicValue(3));
    topContext->SetValue(DynamicValue(4));
    StepFrames(2);
    EXPECT_EQ(topContext->Value(), DynamicValue(4));
}

TEST_F(BindingContextTest, AValueSourceWithAPathWinsOverTheInheritedValue) {
    const auto modelObject = MakeObject("Model");
    const auto label = modelObject->Add<tether_tests::Label>();
    label->text = "own";
    // Object, component name and path together address the text of the Label on another object.
    // With the path set, the context takes its value from there.
    const auto& source = middleContext->ValueSourceEndpoint();
    source->Object()->SetValue(modelObject);
    source->ComponentName()->SetValue("Label");
    source->Path()->SetValue("text");
    topContext->SetValue(DynamicValue(std::string("inherited")));
    StepFrames(2);
    EXPECT_EQ(middleContext->Value(), DynamicValue(std::string("own")));
    // No SetValue was called on this context; the value from its own source is enough to end
    // inheritance.
    EXPECT_FALSE(middleContext->IsInheriting());
    // Both candidates change before the same frame, so the result shows which one wins, not merely
    // which came last.
    label->text = "changed";
    topContext->SetValue(DynamicValue(std::string("again")));
    StepFrames(1);
    EXPECT_EQ(middleContext->Value(), DynamicValue(std::string("changed")));
}

TEST_F(BindingContextTest, AnEndpointInsideTheSubtreeReadsTheItemThroughTheContext) {
    auto model = std::make_shared<tether_tests::ViewModel>();
    model->title = "first";
    topContext->SetValue(DynamicValue(model));
    // Two frames bring the model down to the bottom context; the third is slack.
    StepFrames(3);
    auto endpoint = std::make_shared<Tether::DataBinding::BindingEndpoint>();
    endpoint->Object()->SetValue(bottom);
    endpoint->ComponentName()->SetValue("BindingContext");
    // The first step of the path reads the Value of the context, the second the title of the model
    // held there.
    endpoint->Path()->SetValue("Value.title");
    // This endpoint belongs to no binding that would update it, so the test refreshes it by hand.
    endpoint->Refresh();
    EXPECT_EQ(endpoint->Value(), DynamicValue(std::string("first")));
    EXPECT_TRUE(log->Entries().empty());
}

namespace {

// Has no items and lets the test raise the change event directly.
class Source : public Tether::DataAware::DataSource {
public:
    std::vector<DynamicValue> GetItems() const override { return {}; }
    void Changed() { OnDataSourceChanged(); }
};

}  // namespace

TEST(DataSourceTest, AChangeReachesSubscribersWithNoItemLists) {
    Source source;
    source.Changed();  // nobody listens: nothing happens
    int calls = 0;
    // The key is made from two addresses, which identify this handler. The lambda captures calls
    // by reference, so the counter must outlive every raise.
    source.DataSourceChanged.Add(engine::HandlerKey::Token(&source, &calls),
                                 [&](engine::Object* sender, const Tether::DataAware::DataSourceChangedEventArgs& e) {
                                     ++calls;
                                     EXPECT_EQ(sender, &source);
                                     EXPECT_FALSE(e.Added || e.Removed || e.Modified);
                                 });
    source.Changed();
    // Exactly one call: the change raised before subscribing is not delivered later.
    EXPECT_EQ(calls, 1);
}
