// Dragging and resizing panels, pivot-based placement, and the single-action components.
#include <gtest/gtest.h>

#include "binding/utilities/DragLayoutRect.h"
#include "binding/utilities/LayoutRectExtensions.h"
#include "binding/utilities/SingleActions.h"
#include "platform/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

namespace ext = Tether::Utilities::LayoutRectExtensions;
using engine::Vector2;

namespace {

class LayoutUtilitiesTest : public testing_support::EngineTest {
protected:
    // Anchors and pivot all sit at the top left, so the anchored position is the panel's top-left
    // corner measured from the screen's. Moving down makes y negative.
    LayoutUtilitiesTest() {
        engine::Canvas::SetScreenSize({1080, 1920});
        panelRect->SetAnchorMin({0, 1});
        panelRect->SetAnchorMax({0, 1});
        panelRect->SetPivot({0, 1});
        panelRect->SetSizeDelta({300, 200});
    }
    static engine::PointerEventData Drag(float x, float y) { return {{}, {x, y}, {}}; }

    // Declaration order matters: each initialiser uses members above it, with panel needing screen
    // as its parent and panelRect needing panel.
    engine::Ref<engine::SceneObject> screen = MakeObject("Screen");
    engine::Ref<engine::CanvasScale> scale = screen->Add<engine::CanvasScale>();
    engine::Ref<engine::LayoutRect> screenRect = screen->Add<engine::LayoutRect>();
    engine::Ref<engine::SceneObject> panel = MakeObject("Panel", screen);
    engine::Ref<engine::LayoutRect> panelRect = panel->Add<engine::LayoutRect>();
};

}  // namespace

TEST_F(LayoutUtilitiesTest, DraggingStopsAtTheScreenLessItsMargin) {
    const auto drag = panel->Add<Tether::Utilities::DragLayoutRect>();
    StepFrames(1);
    struct Case {
        Vector2 delta, expected;
    };
    // The cases share one panel, each starting where the last one stopped. The limits are 1080 -
    // 50 = 1030 and -(1920 - 50) = -1870, so the margin is 50 and the panel's own size is not
    // subtracted. The third drag runs back into the opposite limit at (0, 0).
    for (const Case& c : {Case{{5000, 0}, {1030, 0}}, Case{{0, -5000}, {1030, -1870}}, Case{{-5000, 5000}, {0, 0}}}) {
        drag->OnDrag(Drag(c.delta.x, c.delta.y));
        EXPECT_EQ(panelRect->AnchoredPosition(), c.expected);
    }
}

TEST_F(LayoutUtilitiesTest, ADragIsDividedByTheScreenScale) {
    scale->SetFactor(2);
    const auto drag = panel->Add<Tether::Utilities::DragLayoutRect>();
    panelRect->SetAnchoredPosition({100, -100});
    StepFrames(1);
    // Ten screen pixels at a factor of 2 are five layout units, so 100 becomes 105 and -100
    // becomes -105.
    drag->OnDrag(Drag(10, -10));
    EXPECT_EQ(panelRect->AnchoredPosition(), (Vector2{105, -105}));
}

TEST_F(LayoutUtilitiesTest, ResizingFromTheTopLeftPivotGrowsRightAndDownAndStopsAtTheMinimum) {
    const auto resize = panel->Add<Tether::Utilities::ResizeLayoutRect>();
    StepFrames(1);
    // OffsetMin is the bottom-left corner; adding the height gives the top-left one, which must
    // stay fixed while the panel resizes.
    const Vector2 topLeft = ext::OffsetMin(*panelRect) + Vector2{0, panelRect->SizeDelta().y};
    // Pointer y points up, so -30 is a downward drag: the height grows to 200 + 30 and the width
    // to 300 + 20.
    resize->OnDrag(Drag(20, -30));
    EXPECT_EQ(panelRect->SizeDelta(), (Vector2{320, 230}));
    EXPECT_EQ((ext::OffsetMin(*panelRect) + Vector2{0, panelRect->SizeDelta().y}), topLeft);
    // Unclamped this would give 320 - 1000 and 230 - 1000, both negative, so each axis stops at
    // its minimum of 100.
    resize->OnDrag(Drag(-1000, 1000));
    EXPECT_EQ(panelRect->SizeDelta(), (Vector2{100, 100}));
}

TEST_F(LayoutUtilitiesTest, SetSizeAboutACentrePivotGrowsEquallyOnBothSides) {
    panelRect->SetPivot({0.5f, 0.5f});
    const Vector2 min = ext::OffsetMin(*panelRect), max = ext::OffsetMax(*panelRect);
    // The size grows by 40 and 60, and a centred pivot splits that into 20 and 30 on each side.
    ext::SetSize(*panelRect, {340, 260});
    EXPECT_EQ(ext::OffsetMin(*panelRect), (min - Vector2{20, 30}));
    EXPECT_EQ(ext::OffsetMax(*panelRect), (max + Vector2{20, 30}));
    ext::SetWidth(*panelRect, 100);
    EXPECT_FLOAT_EQ(ext::GetWidth(*panelRect), 100);
    EXPECT_FLOAT_EQ(ext::GetHeight(*panelRect), 260);
}

TEST_F(LayoutUtilitiesTest, CornerPlacementAccountsForThePivot) {
    panelRect->SetPivot({0.25f, 0.5f});
    panel->Transform().SetLocalPosition({0, 0, 7});
    // The local position is that of the pivot: 10 + 0.25 x 300 = 85 and 20 + 0.5 x 200 = 120. The
    // z of 7 must survive.
    ext::SetLeftBottomPosition(*panelRect, {10, 20});
    EXPECT_EQ(panel->Transform().LocalPosition(), (engine::Vector3{85, 120, 7}));
    // From the right-top corner the rest of the size is subtracted: 10 - 0.75 x 300 = -215 and 20
    // - 0.5 x 200 = -80.
    ext::SetRightTopPosition(*panelRect, {10, 20});
    EXPECT_EQ(panel->Transform().LocalPosition(), (engine::Vector3{-215, -80, 7}));
}

TEST_F(LayoutUtilitiesTest, SingleActionsRunWhenTheySay) {
    int started = 0, updated = 0, removed = 0;
    const auto holder = MakeObject("Holder");
    holder->Add<Tether::Utilities::SingleActionOnStart>()->OnStartAction = [&] { ++started; };
    const auto update = holder->Add<Tether::Utilities::SingleActionOnUpdate>();
    update->OnUpdateAction = [&] { ++updated; };
    // Three frames are stepped below, so this flag is what holds the update count at 1.
    update->OnlyOnce = true;
    holder->Add<Tether::Utilities::SingleActionOnRemoval>()->OnRemovalAction = [&] { ++removed; };
    const auto hidden = MakeObject("Hidden");
    hidden->Add<Tether::Utilities::DisableOnStart>();
    StepFrames(3);
    engine::RemoveNow(holder);
    EXPECT_EQ((std::vector<int>{started, updated, removed}), (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(hidden->IsActive());
}
