/*
 * Tracks whether a component is enabled and runnable, and hands its routines and delayed calls to
 * the current engine. State changes also work with no engine, while the routine and delayed-call
 * methods go through Engine::Current, which throws when none is running.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(Component, "Dropstep.Component", EngineObject) {
    type.Property<&Component::Enabled, &Component::SetEnabled>("enabled");
}

Component::~Component() = default;

std::string Component::ToString() const {
    return (owner_ ? owner_->Name() : std::string()) + " (" + GetType().FullName() + ")";
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (Engine* engine = Engine::TryCurrent())
        engine->OnEnabledChanged(*this);
    else
        RefreshRunnable();
}

// Works the flag out afresh and tells the engine only when it flips, so a repeated call does
// nothing. The new value is stored before the engine is told.
void Component::RefreshRunnable() {
    const bool runnable = firstFrameDone_ && enabled_ && !IsDestroyed() && owner_ && owner_->IsActiveInTree();
    if (runnable == runnable_) return;
    runnable_ = runnable;
    if (Engine* engine = Engine::TryCurrent()) engine->OnRunnableChanged(*this);
}

// The bit outlasts the list change, so LeftPhase goes on answering true; kFrame, which is 2, sets
// the value 4.
void Component::LeavePhase(ComponentList::Id phase) {
    leftPhases_ |= static_cast<std::uint8_t>(1u << phase);
    if (Engine* engine = Engine::TryCurrent()) engine->OnLeftPhase(*this, phase);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Current().Routines().Stop(handle); }

void Component::StopAllRoutines() { Engine::Current().Routines().StopAll(*this); }

void Component::CallLater(std::string_view method, float delay) {
    Engine& engine = Engine::Current();
    engine.Delayed().Schedule(*this, method, engine.Time().gameTime + delay, 0);
}

// RunDue repeats only positive rates, so zero or less runs once. At game time 10, delay 2 and rate
// 3 give due times 12, 15, 18.
void Component::CallEvery(std::string_view method, float delay, float rate) {
    Engine& engine = Engine::Current();
    engine.Delayed().Schedule(*this, method, engine.Time().gameTime + delay, rate);
}

void Component::CancelCalls() { Engine::Current().Delayed().Cancel(*this); }

void Component::CancelCalls(std::string_view method) { Engine::Current().Delayed().Cancel(*this, method); }

bool Component::HasPendingCall(std::string_view method) const {
    return Engine::Current().Delayed().IsPending(*this, method);
}

}  // namespace engine
