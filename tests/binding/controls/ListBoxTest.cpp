// List boxes: containers, single and multiple selection, tints and scroll-back.
#include <gtest/gtest.h>

#include "binding/controls/ListBoxControl.h"
#include "binding/controls/ListBoxItemPresenter.h"
#include "binding/controls/TextItemPresenter.h"
#include "platform/ui/Image.h"
#include "tests/binding/controls/ControlsFixture.h"

using Tether::DynamicValue;
using Tether::Controls::ListBoxControl;
using Tether::Controls::ListBoxItemPresenter;

namespace controls_tests {
namespace {

// Builds a list box over three items, A, B and C. Each item gets a copy of the container, and
// inside it a copy of the row, under the content panel. Tests step two frames first, because the
// containers do not exist before that.
class ListBoxTest : public ControlsTest {
protected:
    ListBoxTest() {
        control->Add<engine::ScrollView>()->SetVerticalBar(bar);
        // The panel is found by this name, so renaming it here would break Panel below.
        MakeObject("ContentPanel", control)->Add<engine::LayoutRect>();
        container->Add<engine::Image>();
        auto presenter = container->Add<ListBoxItemPresenter>();
        // White, blue and red differ in such a way that the image colour alone tells which state
        // is shown.
        presenter->Normal = {1, 1, 1, 1};
        presenter->MouseOver = {0, 0, 1, 1};
        presenter->Selected = {1, 0, 0, 1};
        list->ItemTemplate()->SetValue(row);
        list->ItemContainer()->SetValue(container);
        Point(*list->ItemsSourceEndpoint(), dataObject, "items");
        for (const char* text : {"A", "B", "C"}) data->items->Add(text);
    }
    engine::SceneObject& Panel() const { return *control->FindChild("ContentPanel"); }
    // Dereferences without a check, so the index must belong to a container that already exists.
    ListBoxItemPresenter& Presenter(std::size_t index) const {
        return *Panel().Children()[index]->Find<ListBoxItemPresenter>();
    }
    // Calls the presenter's handler directly with an empty event, so no pointer position or input
    // system is involved.
    void Click(std::size_t index) const { Presenter(index).OnPointerClick({}); }

    engine::Ref<engine::ScrollBar> bar = MakeObject("Bar")->Add<engine::ScrollBar>();
    engine::Ref<engine::SceneObject> container = MakeObject("Container", templates);
    engine::Ref<ListBoxControl> list = control->Add<ListBoxControl>();
};

TEST_F(ListBoxTest, ItemsGoIntoContainersUnderTheContentPanelWithTheirData) {
    StepFrames(2);
    ASSERT_EQ(Panel().ChildCount(), 3u);
    EXPECT_EQ(Presenter(1).GetData(), DynamicValue(std::string("B")));
    // The container holds the item's data through its presenter; the row copy, its first child,
    // holds the same data through its binding context.
    const auto& item = Panel().Children()[1]->Children().front();
    EXPECT_EQ(item->Find<Tether::DataBinding::BindingContext>()->Value(), DynamicValue(std::string("B")));
}

TEST_F(ListBoxTest, SingleSelectionKeepsOnlyTheLastClickedItem) {
    StepFrames(2);
    Click(0);
    Click(1);
    EXPECT_FALSE(Presenter(0).IsSelected());
    // Losing the selection must also restore the normal tint, not just clear the flag.
    EXPECT_EQ(Panel().Children()[0]->Find<engine::Image>()->GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(list->SelectedItems(), std::vector<DynamicValue>{DynamicValue(std::string("B"))});
    // A click on the selected item deselects it, leaving neither a primary item nor a list entry.
    Click(1);
    EXPECT_TRUE(list->SelectedItem().IsNone());
    EXPECT_TRUE(list->SelectedItems().empty());
}

TEST_F(ListBoxTest, MultipleSelectionKeepsTheFirstAsPrimaryUntilItIsDeselected) {
    list->SetAllowMultiSelect(true);
    StepFrames(2);
    for (std::size_t i : {0u, 1u, 2u}) Click(i);
    EXPECT_EQ(list->SelectedItem(), DynamicValue(std::string("A")));
    // A was clicked first and is the primary item. After its removal no other item takes its
    // place, although B and C stay selected in click order.
    Click(0);
    EXPECT_TRUE(list->SelectedItem().IsNone());
    EXPECT_EQ(list->SelectedItems(),
              (std::vector<DynamicValue>{DynamicValue(std::string("B")), DynamicValue(std::string("C"))}));
}

TEST_F(ListBoxTest, ASelectedItemUnderThePointerShowsTheMeanOfBothTints) {
    StepFrames(2);
    Click(0);
    Presenter(0).OnPointerEnter({});
    // Selected red and hover blue are averaged per channel: (1 + 0) / 2 gives 0.5 for red and
    // blue, green stays 0 and alpha 1.
    EXPECT_EQ(Panel().Children()[0]->Find<engine::Image>()->GetColor(), (engine::Color{0.5f, 0, 0.5f, 1}));
    Presenter(0).OnPointerExit({});
    EXPECT_EQ(Panel().Children()[0]->Find<engine::Image>()->GetColor(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(ListBoxTest, TheFrameAfterARebuildScrollsBackOnce) {
    StepFrames(2);
    bar->SetValue(0.2f);
    // Swapping in another collection object, rather than changing the old one, is what causes a
    // full rebuild.
    data->items = std::make_shared<Texts>();
    StepFrames(1);  // the rebuild happens after this frame's updates
    EXPECT_FLOAT_EQ(bar->Value(), 0.2f);
    StepFrames(1);
    // The list box has moved the bar from 0.2 to 1, one frame after the rebuild.
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    // A new position after the scroll-back must survive the next frame, which shows that the reset
    // is not repeated.
    bar->SetValue(0.3f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(bar->Value(), 0.3f);
}

TEST_F(ListBoxTest, ASelectionWhoseItemWasRemovedIsDropped) {
    StepFrames(2);
    Click(0);
    // A goes away in the data while it is still selected, without any click on its container.
    data->items->RemoveAt(0);
    StepFrames(1);
    EXPECT_TRUE(list->SelectedItem().IsNone());
    EXPECT_TRUE(list->SelectedItems().empty());
}

TEST_F(ListBoxTest, ATextPresenterShowsTextsAndTheTextFormOfOtherValues) {
    const auto presenter = MakeObject("Line")->Add<Tether::Controls::TextItemPresenter>();
    const auto label = presenter->Owner().Add<engine::Text>();
    presenter->SetData(DynamicValue(std::string("line")));
    EXPECT_EQ(label->GetText(), "line");
    presenter->SetData(DynamicValue(12));
    EXPECT_EQ(label->GetText(), "12");
    // The presenter gives back the text it displays, so the number 12 returns as a string.
    EXPECT_EQ(presenter->GetData(), DynamicValue(std::string("12")));
}

}  // namespace
}  // namespace controls_tests
