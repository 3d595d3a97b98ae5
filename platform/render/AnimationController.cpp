/*
 * Runs a named-state machine driven by triggers and elapsed time. OnActivate clears the current
 * state, the next OnAfterFrame enters the starting one, and later frames go through Advance, which
 * changes state by calling Play. Play leaves the old state before entering the new one. Hooks may
 * call back into the controller, so data needed across hook calls is copied first.
 */
#include "platform/render/AnimationController.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(AnimationController, "Dropstep.AnimationController", Component) {
    type.Authored<&AnimationController::states_>("m_States")
        .Authored<&AnimationController::transitions_>("m_Transitions")
        .Authored<&AnimationController::defaultState_>("m_DefaultState")
        .Method<&AnimationController::SetTrigger>("SetTrigger")
        .Method<&AnimationController::ResetTrigger>("ResetTrigger")
        .Method<&AnimationController::Play>("Play");
}

void AnimationController::SetTrigger(const std::string& name) {
    history_.push_back(name);
    // A repeated trigger is pending only once: two calls give two history entries but allow one
    // transition.
    if (!IsTriggerSet(name)) triggers_.push_back(name);
}

void AnimationController::ResetTrigger(const std::string& name) { std::erase(triggers_, name); }

bool AnimationController::IsTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void AnimationController::AddState(AnimationState state) { states_.push_back(std::move(state)); }

void AnimationController::AddTransition(AnimationTransition transition) {
    transitions_.push_back(std::move(transition));
}

// The first state with the name wins. The pointer goes stale when states_ changes.
const AnimationState* AnimationController::FindState(std::string_view name) const {
    const auto it =
        std::find_if(states_.begin(), states_.end(), [&](const AnimationState& s) { return s.name == name; });
    return it == states_.end() ? nullptr : &*it;
}

AnimatorStateInfo AnimationController::CurrentStateInfo() const {
    AnimatorStateInfo info;
    info.name = current_;
    if (const AnimationState* state = FindState(current_)) {
        info.length = state->length;
        // The ratio is not clamped: 3 seconds into a state of length 2 gives 1.5. A length of zero
        // gives 0.
        info.normalizedTime = state->length > 0 ? timeInState_ / state->length : 0;
    }
    return info;
}

void AnimationController::Play(const std::string& name) {
    const AnimationState* state = FindState(name);
    if (!state) {
        Log::Warning("AnimationController on " + Owner().Name() + " has no state \"" + name + "\"");
        return;
    }
    const AnimationState target = *state;  // hooks may edit the state list
    // Playing the current state is not skipped; it exits, enters again and restarts its time.
    Exit();
    Enter(target);
}

void AnimationController::Exit() {
    if (current_.empty()) return;
    const AnimatorStateInfo info = CurrentStateInfo();
    const AnimationState* state = FindState(current_);
    const auto behaviours = state ? state->behaviours : std::vector<std::shared_ptr<AnimationStateHook>>{};
    // Cleared after the snapshot but before the hooks, so a hook that calls Play does not trigger
    // this exit again.
    current_.clear();
    for (const auto& behaviour : behaviours)
        if (behaviour) Engine::Guarded([&] { behaviour->OnStateExit(*this, info, 0); });
    StateExited.Raise(info);
}

void AnimationController::Enter(const AnimationState& state) {
    current_ = state.name;
    // Reset before the snapshot, so hooks and listeners see a normalized time of 0.
    timeInState_ = 0;
    const AnimatorStateInfo info = CurrentStateInfo();
    for (const auto& behaviour : state.behaviours)
        if (behaviour) Engine::Guarded([&] { behaviour->OnStateEnter(*this, info, 0); });
    StateEntered.Raise(info);
}

// List order is priority, and an empty from matches any current state.
const AnimationTransition* AnimationController::ReadyTransition() const {
    for (const AnimationTransition& t : transitions_)
        if ((t.from.empty() || t.from == current_) && IsTriggerSet(t.trigger)) return &t;
    return nullptr;
}

void AnimationController::OnActivate() {
    current_.clear();
    timeInState_ = 0;
}

void AnimationController::OnAfterFrame() {
    if (states_.empty()) return;
    if (current_.empty()) {
        // An unknown default name falls back to the first state.
        const AnimationState& entry = FindState(defaultState_) ? *FindState(defaultState_) : states_.front();
        Enter(AnimationState(entry));
        return;
    }
    Advance(Time::FrameTime());
}

// One step of the state machine: a triggered transition, else the timed exit.
void AnimationController::Advance(float dt) {
    timeInState_ += dt;
    if (const AnimationTransition* transition = ReadyTransition()) {
        // Copied because Play runs hooks that may edit the transition list. The trigger is
        // consumed before Play, so a hook can set it again for a later frame.
        const AnimationTransition taken = *transition;
        ResetTrigger(taken.trigger);
        Play(taken.to);
        return;
    }
    const AnimationState* state = FindState(current_);
    // With length 1 and steps of 0.4, the change comes at 1.2 and the new state starts at 0,
    // dropping the extra 0.2.
    if (state && !state->next.empty() && state->length > 0 && timeInState_ >= state->length) Play(state->next);
}

}  // namespace engine
