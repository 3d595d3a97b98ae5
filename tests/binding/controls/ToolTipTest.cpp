// Tooltips open after their delay and close shortly after the pointer left element and visual.
#include <gtest/gtest.h>

#include "binding/controls/ToolTip.h"
#include "platform/ui/LayoutRect.h"
#include "tests/binding/controls/ControlsFixture.h"

using Tether::DynamicValue;
using Tether::Controls::ToolTip;
using Tether::Controls::ToolTipContainer;
using Tether::Controls::ToolTipController;

namespace controls_tests {
namespace {

// One control carries the controller, and a child element under it carries the tooltip, so the tip
// reaches its controller from below in the hierarchy.
class ToolTipTest : public ControlsTest {
protected:
    // The fields declared below are built before this body runs, so controller, element and tip
    // already exist when the template and text are set.
    ToolTipTest() {
        control->Add<engine::LayoutRect>();
        controller->DefaultTemplate = row;
        tip->Text = "Hint";
        StepFrames(1);
    }
    // Advances real time in frames of 0.01 s.
    void Wait(double seconds) { StepFrames(static_cast<int>(seconds / 0.01 + 0.5), 0.01); }
    bool Open() const { return static_cast<bool>(controller->CurrentVisual()); }
    // Dereferences the current visual, so call it only while Open() is true.
    ToolTipContainer& Visual() const { return *controller->CurrentVisual()->Find<ToolTipContainer>(); }

    engine::Ref<ToolTipController> controller = control->Add<ToolTipController>();
    engine::Ref<engine::SceneObject> element = MakeObject("Element", control);
    engine::Ref<ToolTip> tip = element->Add<ToolTip>();
};

TEST_F(ToolTipTest, ItOpensAfterTheDefaultDelayUnlessThePointerLeavesFirst) {
    // Eight frames of 0.01 s leave the tip closed and twelve have it open, which puts the default
    // delay between 0.08 and 0.12 s.
    tip->OnPointerEnter({{540, 960}, {}, {}});
    Wait(0.08);
    EXPECT_FALSE(Open());
    Wait(0.04);
    ASSERT_TRUE(Open());
    EXPECT_EQ(controller->CurrentVisual()->Find<Tether::DataBinding::BindingContext>()->Value(),
              DynamicValue(std::string("Hint")));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "ToolTip Entered"));

    tip->OnPointerExit({});
    Wait(0.1);
    EXPECT_FALSE(Open());
    // Leaving after 0.05 s, short of the delay, has to cancel the pending opening; the 0.2 s that
    // follow would otherwise be long enough for it.
    tip->OnPointerEnter({});
    Wait(0.05);
    tip->OnPointerExit({});
    Wait(0.2);
    EXPECT_FALSE(Open());
}

TEST_F(ToolTipTest, ReachingTheVisualWithinTheExitCheckKeepsItOpenUntilThePointerLeavesIt) {
    tip->OnPointerEnter({});
    Wait(0.12);
    ASSERT_TRUE(Open());
    tip->OnPointerExit({});
    Wait(0.02);
    Visual().OnPointerEnter({});
    Wait(0.2);
    ASSERT_TRUE(Open());
    Visual().OnPointerExit({});
    // Still open at 0.03 s after the exit and closed at 0.06 s, so the exit check falls between
    // the two. The earlier move to the visual took 0.02 s and was in time.
    Wait(0.03);
    EXPECT_TRUE(Open());
    Wait(0.03);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Container Exit"));
}

TEST_F(ToolTipTest, TheVisualSitsAtThePointerRelativeToTheControllersPivot) {
    const engine::Rect screen = control->Find<engine::LayoutRect>()->ScreenRect();
    const engine::Vector2 center{screen.x + screen.width / 2, screen.y + screen.height / 2};
    // The pointer is 30 right of and 10 below the centre of the controller's rectangle in y-up
    // terms, and the local position must be exactly that offset.
    tip->OnPointerEnter({{center.x + 30, center.y - 10}, {}, {}});
    Wait(0.12);
    ASSERT_TRUE(Open());
    const engine::Vector3 position = controller->CurrentVisual()->Transform().LocalPosition();
    EXPECT_FLOAT_EQ(position.x, 30);
    EXPECT_FLOAT_EQ(position.y, -10);
    EXPECT_EQ(controller->CurrentVisual()->SiblingIndex(), control->ChildCount() - 1);
}

TEST_F(ToolTipTest, DataComesFromTheBindingContextEvenWhenItHoldsNone) {
    tip->UseBindingContext = true;
    EXPECT_EQ(tip->GetData(), DynamicValue(std::string("Hint")));  // no context anywhere
    // The context sits on the parent of the element and holds nothing. Its none still replaces the
    // text "Hint", which only served while no context was found.
    control->Add<Tether::DataBinding::BindingContext>();
    EXPECT_TRUE(tip->GetData().IsNone());
    tip->UseBindingContext = false;
    tip->SetData(DynamicValue(3));
    EXPECT_EQ(tip->GetData(), DynamicValue(3));
}

}  // namespace
}  // namespace controls_tests
