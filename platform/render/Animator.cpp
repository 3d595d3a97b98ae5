/*
 * Runs a state machine over authored states and transitions. The first LateUpdate after OnEnable
 * enters the default state; later ones call Advance, which picks at most one change of state and
 * hands it to Play. Play runs Exit and then Enter, and each of them calls the state's behaviours
 * before raising its event. Behaviours get a reference to the animator and may call back into it,
 * so the code works on copies and updates its own fields first.
 */
#include "platform/render/Animator.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(Animator, "Engine.Animator", Component) {
    type.Authored<&Animator::states_>("m_States")
        .Authored<&Animator::transitions_>("m_Transitions")
        .Authored<&Animator::defaultState_>("m_DefaultState")
        .Method<&Animator::SetTrigger>("SetTrigger")
        .Method<&Animator::ResetTrigger>("ResetTrigger")
        .Method<&Animator::Play>("Play");
}

void Animator::SetTrigger(const std::string& name) {
    history_.push_back(name);
    // A trigger is pending at most once, however often it is set, while the history records every
    // call.
    if (!IsTriggerSet(name)) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(triggers_, name); }

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::AddState(AnimatorState state) { states_.push_back(std::move(state)); }

void Animator::AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

const AnimatorState* Animator::FindState(std::string_view name) const {
    const auto it = std::find_if(states_.begin(), states_.end(), [&](const AnimatorState& s) { return s.name == name; });
    return it == states_.end() ? nullptr : &*it;
}

AnimatorStateInfo Animator::CurrentStateInfo() const {
    AnimatorStateInfo info;
    info.name = current_;
    if (const AnimatorState* state = FindState(current_)) {
        info.length = state->length;
        // Not clamped: 3 seconds in a state of length 2 gives 1.5.
        info.normalizedTime = state->length > 0 ? timeInState_ / state->length : 0;
    }
    return info;
}

void Animator::Play(const std::string& name) {
    const AnimatorState* state = FindState(name);
    if (!state) {
        Log::Warning("Animator on " + Owner().Name() + " has no state \"" + name + "\"");
        return;
    }
    const AnimatorState target = *state;  // hooks may edit the state list
    Exit();
    Enter(target);
}

void Animator::Exit() {
    if (current_.empty()) return;
    // Taken before current_ is cleared, since the lookup goes by that name.
    const AnimatorStateInfo info = CurrentStateInfo();
    const AnimatorState* state = FindState(current_);
    const auto behaviours = state ? state->behaviours : std::vector<std::shared_ptr<StateMachineBehaviour>>{};
    // Cleared before the hooks run, so a hook that calls Play does not exit this state a second
    // time.
    current_.clear();
    for (const auto& behaviour : behaviours)
        if (behaviour) Engine::Guarded([&] { behaviour->OnStateExit(*this, info, 0); });
    StateExited.Raise(info);
}

void Animator::Enter(const AnimatorState& state) {
    current_ = state.name;
    timeInState_ = 0;
    const AnimatorStateInfo info = CurrentStateInfo();
    for (const auto& behaviour : state.behaviours)
        if (behaviour) Engine::Guarded([&] { behaviour->OnStateEnter(*this, info, 0); });
    StateEntered.Raise(info);
}

const AnimatorTransition* Animator::ReadyTransition() const {
    // List order is priority: the first match wins, even over a later one that names the current
    // state.
    for (const AnimatorTransition& t : transitions_)
        if ((t.from.empty() || t.from == current_) && IsTriggerSet(t.trigger)) return &t;
    return nullptr;
}

void Animator::OnEnable() {
    // Drops the state without exit hooks or event; pending triggers stay.
    current_.clear();
    timeInState_ = 0;
}

void Animator::LateUpdate() {
    if (states_.empty()) return;
    if (current_.empty()) {
        const AnimatorState& entry = FindState(defaultState_) ? *FindState(defaultState_) : states_.front();
        Enter(AnimatorState(entry));
        return;
    }
    Advance(Time::DeltaTime());
}

// One step of the state machine: a triggered transition, else the timed exit.
void Animator::Advance(float dt) {
    timeInState_ += dt;
    if (const AnimatorTransition* transition = ReadyTransition()) {
        const AnimatorTransition taken = *transition;
        // Consumed before Play, so a hook that sets the same trigger again keeps it for the next
        // step.
        ResetTrigger(taken.trigger);
        Play(taken.to);
        return;
    }
    const AnimatorState* state = FindState(current_);
    // Time past the end is not carried over: with length 0.5, a step from 0.48 to 0.52 starts the
    // next state at 0.
    if (state && !state->next.empty() && state->length > 0 && timeInState_ >= state->length) Play(state->next);
}

}  // namespace engine
