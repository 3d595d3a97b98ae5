// The vertical layout stacks active children; the scroll view places its content for its bar.
#include <gtest/gtest.h>

#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VerticalLayout.h"
#include "tests/support/EngineFixture.h"

namespace {

class LayoutTest : public testing_support::EngineTest {
protected:
    // Each call appends a child to the list, so the order of the calls is the stacking order.
    engine::Ref<engine::LayoutRect> Row(float height) {
        const auto rect = MakeObject("Row", list)->Add<engine::LayoutRect>();
        rect->SetSizeDelta({100, height});
        return rect;
    }

    // These initialisers run in declaration order after the base fixture is built; list must stay
    // first because the other two are added to it.
    engine::Ref<engine::SceneObject> list = MakeObject("List");
    engine::Ref<engine::LayoutRect> listRect = list->Add<engine::LayoutRect>();
    engine::Ref<engine::VerticalLayout> layout = list->Add<engine::VerticalLayout>();
};

}  // namespace

TEST_F(LayoutTest, ActiveChildrenAreStackedFromTheTopAndRestackedWhenOneGoes) {
    layout->SetSpacing(10);
    const auto first = Row(40);
    const auto second = Row(30);
    // The preferred height of 60 replaces the rect's own 30 when the rows are stacked.
    second->Owner().Add<engine::LayoutElement>()->SetPreferredHeight(60);
    const auto third = Row(20);
    StepFrames(1);
    EXPECT_EQ(second->AnchoredPosition(), (engine::Vector2{0, -50}));
    // 40 + 10 + 60 + 10 = 120 below the top; y grows upwards, hence the minus sign.
    EXPECT_EQ(third->AnchoredPosition(), (engine::Vector2{0, -120}));
    second->Owner().Deactivate();
    StepFrames(1);
    // The inactive row gives up both its height and its spacing, leaving 40 + 10.
    EXPECT_EQ(third->AnchoredPosition(), (engine::Vector2{0, -50}));
}

TEST_F(LayoutTest, TheScrollBarsValueScrollsTheContentAndADragMovesTheBar) {
    const auto viewObject = MakeObject("View");
    const auto view = viewObject->Add<engine::LayoutRect>();
    view->SetSizeDelta({100, 200});
    const auto contentObject = MakeObject("Content", viewObject);
    const auto content = contentObject->Add<engine::LayoutRect>();
    content->SetSizeDelta({100, 600});
    const auto bar = MakeObject("Bar")->Add<engine::ScrollBar>();
    const auto scroll = viewObject->Add<engine::ScrollView>();
    scroll->SetContent(content);
    scroll->SetVerticalBar(bar);
    bar->SetValue(0.5f);
    StepFrames(1);
    // The content is 400 taller than the view, and a value of 0.5 shifts it by half of that.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 200);
    scroll->OnDrag({{}, {0, 100}, {}});  // dragging up scrolls down
    // The drag moves the content from 200 to 300 of 400. The bar's value is 1 at the top, so 1 -
    // 300 / 400 leaves 0.25.
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
}
