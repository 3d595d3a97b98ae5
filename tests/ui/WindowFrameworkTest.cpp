/*
 * Exercises windows, animator state code, the object pool and the item selector on a bare engine,
 * without a HUD or levels. Nothing advances unless a test steps frames, so the end of a hide
 * animation is played by calling OnEndHide, and slides are followed in steps of 0.01 s. The pool
 * is static and outlives a single test, so its fixture has to clear it.
 */
#include <gtest/gtest.h>

#include "platform/render/AnimationController.h"
#include "platform/ui/LayoutRect.h"
#include "tests/support/EngineFixture.h"
#include "ui/AbstractUIState.h"
#include "ui/ContextWindowUI.h"
#include "ui/HorizontalItemSelector.h"
#include "ui/Pool.h"
#include "ui/WindowUI.h"

namespace {

using Ashgrove::WindowUI;
using Ashgrove::Utils::Pool;
using engine::AnimationController;

class WindowFrameworkTest : public testing_support::EngineTest {};

TEST_F(WindowFrameworkTest, AWindowShowsWithItsTriggerHidesAndEndsInactive) {
    auto object = MakeObject("Window");
    // Starts inactive, so the listener below proves that Show activates the object before it
    // raises OnShow.
    object->Deactivate();
    auto window = object->Add<WindowUI>();
    bool activeWhenShown = false;
    window->OnShow->AddListener(engine::HandlerKey::Token(this, "shown"),
                                [&] { activeWhenShown = object->IsActive(); });
    int endings = 0;
    window->OnEndHiding->AddListener(engine::HandlerKey::Token(this, "ended"), [&] { ++endings; });

    window->Show();
    EXPECT_TRUE(activeWhenShown);
    auto controller = object->Find<AnimationController>();
    ASSERT_TRUE(controller) << "the companion controller is added at creation";
    EXPECT_EQ(window->AnimController(), controller);
    EXPECT_EQ(controller->TriggerHistory(), std::vector<std::string>{"Show"});

    window->Hide();
    // Hiding leaves the object active, since an inactive one could not play its hide animation.
    EXPECT_TRUE(object->IsActive());
    EXPECT_EQ(controller->TriggerHistory(), (std::vector<std::string>{"Show", "Hide"}));
    window->OnEndHide();
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(object->IsActive());

    window->Show();
    // This is the second activation. If the window added its trigger listener at each one, "Show"
    // would appear twice at the end.
    EXPECT_EQ(controller->TriggerHistory(), (std::vector<std::string>{"Show", "Hide", "Show"}))
        << "listeners are added once";
}

TEST_F(WindowFrameworkTest, AWindowFindsItsContextPartBelowItAndKeepsIt) {
    auto object = MakeObject("Window");
    auto placed = object->Add<AnimationController>();
    auto window = object->Add<WindowUI>();
    EXPECT_EQ(window->AnimController(), placed);
    // Creating the window must reuse the controller placed beforehand and not add a second one.
    EXPECT_EQ(object->FindAll<AnimationController>().size(), 1u);
    // An empty result must not be remembered: the part added afterwards is still found.
    EXPECT_FALSE(window->ContextWindowUI());
    auto context = MakeObject("Context", object)->Add<Source::UI::ContextWindowUI>();
    EXPECT_EQ(window->ContextWindowUI(), context);
    EXPECT_TRUE(context->AnimController());
    // The context part gets a controller on its own object and does not borrow the one of the
    // window above it.
    EXPECT_NE(context->AnimController(), placed);
}

// Counts its calls.
class CountingState final : public AbstractUIState {
public:
    void InitState() override { ++inits; }
    void OnEnter() override { ++enters; }
    void OnExit() override { ++exits; }
    AnimationController* Controller() const { return AnimController.get(); }
    int inits = 0, enters = 0, exits = 0;
};

TEST_F(WindowFrameworkTest, StateCodeIsInitialisedOnceAndToldOfEachEntryAndExit) {
    auto controller = MakeObject("Window")->Add<AnimationController>();
    auto state = std::make_shared<CountingState>();
    controller->AddState({"Hidden", 0, "", {}});
    // Only "Shown" carries the code, so the starting state "Hidden" causes no entry call.
    controller->AddState({"Shown", 0, "", {state}});
    controller->AddTransition({"Hidden", "Shown", "Show"});
    controller->AddTransition({"Shown", "Hidden", "Hide"});
    StepFrames(1);
    // Initialises by hand before any entry; the entries below go through Init again and must leave
    // the count at 1.
    state->Init(*controller, {}, 0);
    EXPECT_EQ(state->inits, 1);
    EXPECT_EQ(state->Controller(), controller.get());
    // Each pass goes to "Shown" and back, with one frame per trigger for the transition. Two
    // passes give two entries and two exits.
    for (int i = 0; i < 2; ++i) {
        controller->SetTrigger("Show");
        StepFrames(1);
        controller->SetTrigger("Hide");
        StepFrames(1);
    }
    EXPECT_EQ(state->inits, 1);
    EXPECT_EQ(state->enters, 2);
    EXPECT_EQ(state->exits, 2);
}

class PoolTest : public testing_support::EngineTest {
protected:
    // Runs before the base fixture destroys the engine, so no pooled reference is carried into the
    // next test.
    ~PoolTest() override { Pool::pools().clear(); }
    engine::Ref<engine::LayoutRect> original = MakeObject("Card")->Add<engine::LayoutRect>();
    engine::Ref<engine::SceneObject> parent = MakeObject("Strip");
};

TEST_F(PoolTest, NewInstancesCarryTheTemplateNameAndReusedOnesKeepTheirPlace) {
    auto a = Pool::Instantiate(original, {1, 0, 0}, {}, parent);
    auto b = Pool::Instantiate(original, {2, 0, 0}, {}, parent);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Name(), "Card");
    EXPECT_EQ(b->Name(), "Card");
    EXPECT_EQ(a->Owner().Parent(), parent);

    Pool::Destroy(a->OwnerRef());
    // A pooled object is only switched off, which keeps it ready for reuse.
    EXPECT_FALSE(a->Owner().IsActive());
    // Position and parent are deliberately different from the first call. The reused object
    // ignores both and keeps x = 1 and its old parent.
    auto again = Pool::Instantiate(original, {9, 9, 9}, {}, nullptr);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->Owner().IsActive());
    EXPECT_EQ(again->Transform().Position().x, 1.0f);
    EXPECT_EQ(again->Owner().Parent(), parent);
}

TEST_F(PoolTest, ObjectsOfUnpooledNamesAreRemovedAndGoneOnesSkipped) {
    auto stranger = MakeObject("Stranger");
    Pool::Destroy(stranger);
    // Removal of an object without a pool takes effect by the next frame, after which the
    // reference reads as empty.
    StepFrames(1);
    EXPECT_FALSE(stranger);

    auto a = Pool::Instantiate(original, {}, {}, parent);
    auto b = Pool::Instantiate(original, {}, {}, parent);
    Pool::Destroy(a->OwnerRef());
    Pool::Destroy(b->OwnerRef());
    // Removes b behind the pool's back, leaving a dead entry that the next request must pass over
    // to reach a.
    engine::RemoveNow(*b->OwnerRef());
    // This puts a back in use, so `other` is the one idle object of that name for the last
    // request.
    EXPECT_EQ(Pool::Instantiate(original, {}, {}, parent), a);

    // Matched by name alone: another object of the name joins the pool; handed out again, it
    // is active, but without the template's component the call returns none.
    auto other = MakeObject("Card");
    Pool::Destroy(other);
    EXPECT_FALSE(Pool::Instantiate(original, {}, {}, parent));
    EXPECT_TRUE(other->IsActive());
}

TEST_F(WindowFrameworkTest, TheSelectorSlidesToTheItemAndSaysSoOnce) {
    auto strip = MakeObject("Content")->Add<engine::LayoutRect>();
    auto selector = MakeObject("Selector")->Add<Corvane::UI::Layout::HorizontalItemSelector>();
    selector->ContentPanel = strip;
    int ends = 0;
    selector->OnChangePosEndEvent->AddListener(engine::HandlerKey::Token(this, "end"), [&] { ++ends; });
    StepFrames(1);

    selector->Select(2);
    double slid = 0;
    // Stops at the first end event; the limit of 30 frames, 0.3 s, keeps a slide that never ends
    // from hanging the test.
    for (int frame = 0; frame < 30 && ends == 0; ++frame) {
        StepFrames(1, 0.01);
        slid += 0.01;
    }
    EXPECT_EQ(ends, 1);
    // Item 2 lies at -450 and item 1 at -225, so each item shifts the strip by 225 to the left.
    EXPECT_NEAR(strip->AnchoredPosition().x, -450.0f, 1.0f);
    EXPECT_EQ(strip->AnchoredPosition().y, 0.0f);
    // The tolerance accepts 11 to 13 frames of 0.01 s.
    EXPECT_NEAR(slid, 0.12, 0.015) << "a slide of the defaults takes about 0.1 s";
    StepFrames(5, 0.01);
    // Five frames at rest must not raise the event again.
    EXPECT_EQ(ends, 1);

    selector->Select(1);
    StepFrames(3, 0.01);
    // After 0.03 s the strip must be strictly between the two items.
    EXPECT_GT(strip->AnchoredPosition().x, -450.0f);
    EXPECT_LT(strip->AnchoredPosition().x, -225.0f) << "a second Select slides rather than jumps";
    StepFrames(20, 0.01);
    EXPECT_NEAR(strip->AnchoredPosition().x, -225.0f, 1.0f);
    EXPECT_EQ(ends, 2);
}

}  // namespace
