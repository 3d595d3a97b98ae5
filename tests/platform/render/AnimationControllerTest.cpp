/*
 * Drives an AnimationController frame by frame and checks which state it is in, which triggers
 * stay set and what it reports. The fixture builds a small machine in which Hidden leads to
 * Showing on a trigger, Showing leads to Shown after a time, and Hide leads back to Hidden. One
 * probe is attached to all three states and writes to a shared journal, so a test can compare the
 * whole order of entries and exits. Other tests use the controller's events, a controller without
 * states, and a call by reflection.
 */
#include <gtest/gtest.h>

#include "platform/render/AnimationController.h"
#include "tests/support/EngineFixture.h"

using engine::AnimationController;
using engine::AnimatorStateInfo;

namespace {

// Writes the states it sees entered and left into a shared list.
class StateProbe : public engine::AnimationStateHook {
    DROPSTEP_OBJECT(StateProbe)
public:
    // The default leaves the journal null. Both hooks write through it unchecked, so a probe
    // attached to a running controller needs a real one.
    explicit StateProbe(std::shared_ptr<std::vector<std::string>> journal = {}) : journal_(std::move(journal)) {}
    void OnStateEnter(AnimationController&, const AnimatorStateInfo& state, int layer) override {
        journal_->push_back("enter " + state.name + " " + std::to_string(layer));
    }
    void OnStateExit(AnimationController&, const AnimatorStateInfo& state, int) override {
        journal_->push_back("exit " + state.name);
    }

private:
    std::shared_ptr<std::vector<std::string>> journal_;
};

DROPSTEP_REFLECT_CLASS(StateProbe, "Tests.StateProbe", engine::AnimationStateHook) {}

class AnimationControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        animator = MakeObject("window")->Add<AnimationController>();
        auto probe = std::make_shared<StateProbe>(journal);
        animator->AddState({"Hidden", 0, "", {probe}});
        // Showing lasts 0.5 seconds and then goes on to Shown by itself. The states with 0 and no
        // successor stay until a trigger or Play moves them.
        animator->AddState({"Showing", 0.5f, "Shown", {probe}});
        animator->AddState({"Shown", 0, "", {probe}});
        animator->AddTransition({"Hidden", "Showing", "Show"});
        // The empty source name makes this transition apply in any state.
        animator->AddTransition({"", "Hidden", "Hide"});
        animator->SetDefaultState("Hidden");
    }
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    engine::Ref<AnimationController> animator;
};

TEST_F(AnimationControllerTest, RecordsEveryTriggerSetInOrder) {
    animator->SetTrigger("Show");
    animator->SetTrigger("Start");
    animator->SetTrigger("Show");
    // The history keeps repeats, so "Show" appears twice although as a trigger it is simply set.
    EXPECT_EQ(animator->TriggerHistory(), (std::vector<std::string>{"Show", "Start", "Show"}));
    EXPECT_TRUE(animator->IsTriggerSet("Start"));
    animator->ResetTrigger("Start");
    EXPECT_FALSE(animator->IsTriggerSet("Start"));
    animator->ClearTriggerHistory();
    EXPECT_TRUE(animator->TriggerHistory().empty());
}

TEST_F(AnimationControllerTest, EntersTheDefaultStateThenFollowsTriggersAndTimedExits) {
    // The default state is entered by the first frame, not by SetDefaultState, so the tests step
    // once before they rely on it.
    StepFrames(1, 0.1);
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    animator->SetTrigger("Show");
    StepFrames(1, 0.1);
    EXPECT_EQ(animator->CurrentState(), "Showing");
    EXPECT_FALSE(animator->IsTriggerSet("Show"));  // consumed
    // The frame that entered Showing adds no time to it. Four more give 0.4 of 0.5 seconds, the
    // 0.8 checked below, and the fifth completes the time and moves on to Shown.
    StepFrames(4, 0.1);
    EXPECT_EQ(animator->CurrentState(), "Showing");
    EXPECT_NEAR(animator->CurrentStateInfo().normalizedTime, 0.8f, 1e-4);
    StepFrames(1, 0.1);
    EXPECT_EQ(animator->CurrentState(), "Shown");
    animator->SetTrigger("Hide");  // a transition from any state
    StepFrames(1, 0.1);
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    EXPECT_EQ(*journal, (std::vector<std::string>{"enter Hidden 0", "exit Hidden", "enter Showing 0", "exit Showing",
                                                  "enter Shown 0", "exit Shown", "enter Hidden 0"}));
}

TEST_F(AnimationControllerTest, ATriggerNoTransitionTakesStaysSet) {
    StepFrames(1, 0.1);
    animator->SetTrigger("Start");
    // Only Show and Hide have transitions, so Start has nothing to consume it and must outlast
    // several frames.
    StepFrames(3, 0.1);
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    EXPECT_TRUE(animator->IsTriggerSet("Start"));
}

TEST_F(AnimationControllerTest, RaisesStateEventsAndPlaysByName) {
    // Declared before the subscriptions, whose handlers write to it by reference, so that it is
    // destroyed after them.
    std::vector<std::string> events;
    const engine::Subscription entered =
        animator->StateEntered.Subscribe([&](const AnimatorStateInfo& s) { events.push_back("+" + s.name); });
    const engine::Subscription exited =
        animator->StateExited.Subscribe([&](const AnimatorStateInfo& s) { events.push_back("-" + s.name); });
    StepFrames(1, 0.1);
    // Play changes the state at once, with no frame in between. The unknown name after it adds no
    // event and leaves only a warning.
    animator->Play("Shown");
    animator->Play("Nowhere");
    EXPECT_EQ(events, (std::vector<std::string>{"+Hidden", "-Hidden", "+Shown"}));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "AnimationController on window has no state \"Nowhere\""));
}

TEST_F(AnimationControllerTest, WithoutStatesItOnlyKeepsTriggers) {
    auto bare = MakeObject("camera")->Add<AnimationController>();
    bare->SetTrigger("Start");
    StepFrames(2, 0.1);
    EXPECT_EQ(bare->CurrentState(), "");
    EXPECT_EQ(bare->TriggerHistory(), std::vector<std::string>{"Start"});
}

TEST_F(AnimationControllerTest, TriggersAreReachableByReflection) {
    // The 1 is the number of parameters, matching the single argument passed to Invoke below.
    const auto* method = animator->GetType().FindMethod("SetTrigger", 1);
    ASSERT_NE(method, nullptr);
    const engine::reflect::Value argument("Show");
    EXPECT_TRUE(method->Invoke(static_cast<engine::Object*>(animator.get()), {&argument, 1}).Ok());
    EXPECT_TRUE(animator->IsTriggerSet("Show"));
}

}  // namespace
