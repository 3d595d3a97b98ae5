/*
 * Feeds simulated pointer input to the engine and checks which widget receives it. Canvas and
 * Button build a small scene, and a press, release or move takes effect in the frames stepped
 * after it, so the checks follow StepFrames. Button clicks are collected by name in clicks, in the
 * order they happen, while PointerProbe records the lower-level notifications as text. Positions
 * are screen pixels with the origin at the lower left.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIEventSystem.h"
#include "tests/support/EngineFixture.h"

using engine::PointerEventData;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

namespace {

// Notes every pointer notification it receives.
class PointerProbe : public engine::Component,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
    DROPSTEP_OBJECT(PointerProbe)
public:
    std::vector<std::string> seen;
    void OnPointerEnter(const PointerEventData&) override { seen.push_back("enter"); }
    void OnPointerExit(const PointerEventData&) override { seen.push_back("exit"); }
    void OnPointerDown(const PointerEventData&) override { seen.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { seen.push_back("up"); }
    void OnBeginDrag(const PointerEventData&) override { seen.push_back("begin"); }
    // The horizontal movement is cut to a whole number so that it compares exactly as text; the
    // vertical part is not recorded.
    void OnDrag(const PointerEventData& e) override {
        seen.push_back("drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnEndDrag(const PointerEventData&) override { seen.push_back("end"); }
};

// The empty body registers no members for reflection; tests read seen directly.
DROPSTEP_REFLECT_CLASS(PointerProbe, "Tests.PointerProbe", engine::Component) {}

class PointerTest : public testing_support::EngineTest {
protected:
    // A full-screen canvas, 1080 x 1920 pixels.
    Ref<SceneObject> Canvas(const std::string& name, int order = 0) {
        auto object = MakeObject(name);
        object->Add<engine::Canvas>()->SetSortingOrder(order);
        auto rect = object->Add<engine::LayoutRect>();
        // Anchors at opposite corners with a zero size delta stretch the rect over its whole
        // parent, here the screen.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        return object;
    }
    // A 200 x 100 button centred at `at`, counting its clicks.
    Ref<engine::Button> Button(const std::string& name, const Ref<SceneObject>& parent, Vector2 at) {
        auto object = MakeObject(name, parent);
        auto rect = object->Add<engine::LayoutRect>();
        // Both anchors sit in the parent's lower left corner, so on a full-screen canvas `at` is
        // also the screen position. A button at (540, 960) covers x 440 to 640 and y 910 to 1010.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition(at);
        object->Add<engine::Image>();
        auto button = object->Add<engine::Button>();
        // The name is captured by value because the listener runs after this helper has returned.
        // It is also part of the key, which sets the buttons of one test apart.
        button->onClick->AddListener(engine::HandlerKey::Token(this, name.c_str()),
                                     [this, name] { clicks.push_back(name); });
        return button;
    }
    // The press and the release get a frame each, so the pointer is up again before the next tap.
    void Tap(Vector2 at) {
        engine->Input().QueuePrimaryPress(at);
        StepFrames(1);
        engine->Input().QueuePrimaryRelease();
        StepFrames(1);
    }
    std::vector<std::string> clicks;
};

TEST_F(PointerTest, ATapOnAButtonClicksItAndATapBesideItDoesNot) {
    auto canvas = Canvas("menu");
    Button("start", canvas, {540, 960});
    // (600, 980) is off the centre but within the button's 440 to 640 by 910 to 1010.
    Tap({600, 980});
    EXPECT_EQ(clicks, std::vector<std::string>{"start"});
    Tap({100, 100});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(PointerTest, TheClickComesOnThePressAndTheUIClaimsIt) {
    auto canvas = Canvas("menu");
    Button("start", canvas, {540, 960});
    engine->Input().QueuePrimaryPress({540, 960});
    StepFrames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"start"});
    EXPECT_TRUE(engine::UIEventSystem::Current()->PressTakenByUI());
    // The claim lasts only for the frame of the press: it is gone in the next one although the
    // pointer is still held.
    StepFrames(1);
    EXPECT_FALSE(engine::UIEventSystem::Current()->PressTakenByUI());
    engine->Input().QueuePrimaryRelease();
    engine->Input().QueuePrimaryPress({10, 10});
    StepFrames(2);
    EXPECT_FALSE(engine::UIEventSystem::Current()->PressTakenByUI());
}

TEST_F(PointerTest, HiddenCanvasesAndGroupsThatLetHitsThroughTakeNoClicks) {
    auto canvas = Canvas("panel");
    Button("retry", canvas, {540, 960});
    canvas->Find<engine::Canvas>()->SetEnabled(false);
    Tap({540, 960});
    // Each obstacle is removed before the next is set up, otherwise the later taps would miss for
    // the earlier reason.
    canvas->Find<engine::Canvas>()->SetEnabled(true);
    auto group = canvas->Add<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    Tap({540, 960});
    EXPECT_TRUE(clicks.empty());
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);  // hit, but the button refuses
    Tap({540, 960});
    EXPECT_TRUE(clicks.empty());
    group->SetInteractable(true);
    // The last tap succeeds at the same spot, which shows that the earlier ones failed because of
    // the settings and not the position.
    Tap({540, 960});
    EXPECT_EQ(clicks, std::vector<std::string>{"retry"});
}

TEST_F(PointerTest, TheTopmostTargetTakesThePress) {
    auto low = Canvas("low", 0);
    auto high = Canvas("high", 5);
    Button("under", high, {540, 960});
    Button("over", high, {560, 960});  // a later sibling draws on top
    Button("belowCanvas", low, {540, 960});
    // x = 550 lies in all three buttons. The canvas with order 5 goes before the one with 0, and
    // within it the later sibling wins.
    Tap({550, 960});
    // "over" starts at x = 460, so 450 misses it.
    Tap({450, 960});  // only "under" and the low canvas's button are there
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under"}));
    // With -1 the high canvas falls behind the low one at 0, and its buttons lose the same spot.
    high->Find<engine::Canvas>()->SetSortingOrder(-1);
    Tap({550, 960});
    EXPECT_EQ(clicks.back(), "belowCanvas");
    // A canvas without a widget at the point is no target, even though its rect covers the screen.
    EXPECT_EQ(engine::UIEventSystem::Current()->HitTest({5, 5}), nullptr);
}

TEST_F(PointerTest, EnterExitAndDragFollowThePointer) {
    auto canvas = Canvas("ui");
    auto button = Button("knob", canvas, {540, 960});
    auto probe = button->Owner().Add<PointerProbe>();
    // Hovering gets a frame of its own before the press, so "enter" is noted without a button
    // being down.
    engine->Input().SetPointerPosition({540, 960});
    StepFrames(1);
    engine->Input().QueuePrimaryPress({540, 960});
    StepFrames(1);
    engine->Input().SetPointerPosition({560, 960});
    StepFrames(1);
    // x = 900 is past the knob's right edge at 640, so the exit comes first; the drag still goes
    // to the knob, with a delta of 900 - 560 = 340.
    engine->Input().SetPointerPosition({900, 960});  // off the knob, still dragging it
    StepFrames(1);
    engine->Input().QueuePrimaryRelease();
    StepFrames(1);
    EXPECT_EQ(probe->seen,
              (std::vector<std::string>{"enter", "down", "begin", "drag 20", "exit", "drag 340", "up", "end"}));
    // The click came with the press, so releasing far from the knob neither cancels it nor adds
    // another.
    EXPECT_EQ(clicks, std::vector<std::string>{"knob"});
}

TEST_F(PointerTest, HandlersOnAnAncestorTakeTheEventsOfItsChildren) {
    auto canvas = Canvas("ui");
    auto row = MakeObject("row", canvas);
    auto probe = row->Add<PointerProbe>();
    auto label = MakeObject("label", row);
    auto rect = label->Add<engine::LayoutRect>();
    // Only the label has a rect and an image. It is hit, has no handler of its own, and the events
    // go up to the probe on the row.
    rect->SetSizeDelta({1080, 1920});
    label->Add<engine::Image>();
    engine->Input().QueuePrimaryPress({540, 960});
    StepFrames(1);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"enter", "down"}));
}

}  // namespace

namespace {

TEST_F(PointerTest, AScrollViewsContentTakesHitsOnlyInsideTheView) {
    auto canvas = Canvas("canvas");
    auto view = MakeObject("view", canvas);
    auto rect = view->Add<engine::LayoutRect>();
    // The view fills the upper half of the screen, from y = 960 to 1920, and its buttons are
    // placed from its lower left corner.
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    view->Add<engine::ScrollView>();
    Button("shown", view, {540, 400});         // from the view's lower left corner, at 960
    Button("scrolledOut", view, {540, -300});  // below the view: clipped away
    // 960 + 400 = 1360 is the centre of "shown".
    Tap({540, 1360});
    // 960 - 300 = 660 is the centre of "scrolledOut", but it lies below the view's edge at 960, so
    // the tap finds nothing.
    Tap({540, 660});
    EXPECT_EQ(clicks, (std::vector<std::string>{"shown"}));
}

}  // namespace
