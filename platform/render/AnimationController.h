#pragma once
// An animation controller without skeletal animation: named triggers and a small state
// machine. SetTrigger raises a trigger and records it; after the frame's updates (its
// OnAfterFrame) the animator takes the first transition from the current state whose trigger
// is set, consuming that trigger, and advances timed states. Entering and leaving a state
// calls its behaviours and raises StateEntered / StateExited. A trigger that no transition
// uses stays set until ResetTrigger, as animators do.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflect/Event.h"
#include "platform/render/AnimationStates.h"

namespace engine {

class AnimationController : public Component {
    DROPSTEP_OBJECT(AnimationController)
public:
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(std::string_view name) const;
    // Every SetTrigger call, in order, so tests and game code can see what was asked.
    const std::vector<std::string>& TriggerHistory() const { return history_; }
    void ClearTriggerHistory() { history_.clear(); }

    // The state machine. Without states the animator only keeps triggers.
    const std::vector<AnimationState>& States() const { return states_; }
    void AddState(AnimationState state);
    const std::vector<AnimationTransition>& Transitions() const { return transitions_; }
    void AddTransition(AnimationTransition transition);
    // The state entered when the animator comes alive; the first state when empty.
    const std::string& DefaultState() const { return defaultState_; }
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    // The current state's name; empty before the first state is entered.
    const std::string& CurrentState() const { return current_; }
    AnimatorStateInfo CurrentStateInfo() const;
    // Leaves the current state and enters `state` now; an unknown name is logged and ignored.
    void Play(const std::string& state);

    Event<const AnimatorStateInfo&> StateEntered;
    Event<const AnimatorStateInfo&> StateExited;

    void OnActivate() override;
    void OnAfterFrame() override;

private:
    const AnimationState* FindState(std::string_view name) const;
    const AnimationTransition* ReadyTransition() const;
    void Enter(const AnimationState& state);
    void Exit();
    void Advance(float dt);

    std::vector<AnimationState> states_;
    std::vector<AnimationTransition> transitions_;
    std::string defaultState_;
    std::vector<std::string> triggers_;  // set and not yet consumed
    std::vector<std::string> history_;
    std::string current_;
    float timeInState_ = 0;
};

}  // namespace engine
