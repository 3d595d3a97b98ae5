#pragma once
// A behaviour attached to a scene object, called by the frame loop at fixed moments.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentList.h"
#include "platform/core/EngineBadge.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Object.h"
#include "platform/reflect/Ref.h"

namespace engine {

class Collider;
class Engine;

class Component : public EngineObject {
    DROPSTEP_OBJECT(Component)
public:
    Component() = default;
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    Ref<SceneObject> OwnerRef() const { return Ref<SceneObject>(owner_); }
    engine::Transform& Transform() const { return owner_->Transform(); }
    const std::string& Name() const { return owner_->Name(); }
    std::string ToString() const override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsEnabledInTree() const { return enabled_ && owner_ && owner_->IsActiveInTree(); }

    template <class T> Ref<T> Find() const { return owner_->Find<T>(); }
    template <class T> std::vector<Ref<T>> FindAll() const { return owner_->FindAll<T>(); }
    template <class T> Ref<T> FindBelow(IncludeInactive inactive = IncludeInactive::No) const {
        return owner_->FindBelow<T>(inactive);
    }
    template <class T> std::vector<Ref<T>> FindAllBelow(IncludeInactive inactive = IncludeInactive::No) const {
        return owner_->FindAllBelow<T>(inactive);
    }
    template <class T> Ref<T> FindAbove() const { return owner_->FindAbove<T>(); }

    // Routines: the first step runs now, the rest from the frame loop. A routine ends with
    // its component, when its object is deactivated, or on StopRoutine.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls of a parameterless reflected method, by name, in game time.
    void CallLater(std::string_view method, float delay);
    void CallEvery(std::string_view method, float delay, float rate);
    void CancelCalls();
    void CancelCalls(std::string_view method);
    bool HasPendingCall(std::string_view method) const;

    // Lifecycle hooks.
    virtual void OnCreate() {}  // creation: the object is first active
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnFirstFrame() {}  // first frame
    // A component that does not define one of these three is taken off that phase's list
    // the first time it is called, so the frame loop calls only what does work.
    virtual void OnFixedStep() { LeavePhase(ComponentList::kFixedStep); }
    virtual void OnFrame() { LeavePhase(ComponentList::kFrame); }
    virtual void OnAfterFrame() { LeavePhase(ComponentList::kAfterFrame); }  // after all frame updates
    virtual void OnContact(Collider& other) { (void)other; }
    virtual void OnPause(bool paused) { (void)paused; }
    virtual void OnQuit() {}
    virtual void OnRemove() {}          // removal
    virtual void OnSettingsEdited() {}  // authoring: after fields were edited
    virtual void OnSettingsReset() {}   // authoring: back to defaults

    // Engine side.
    // Whether the phase's hook is one this component does not define (it has been called once).
    bool LeftPhase(ComponentList::Id phase) const { return (leftPhases_ >> phase) & 1u; }
    const ComponentList::Places& ListPlaces() const { return listPlaces_; }
    ComponentList::Places& ListPlaces(EngineBadge) { return listPlaces_; }
    bool Created() const { return created_; }
    bool HadFirstFrame() const { return firstFrameDone_; }
    // Started, enabled and in an active object: the per-frame calls apply.
    bool Runnable() const { return runnable_; }
    void SetOwner(EngineBadge, SceneObject* owner) { owner_ = owner; }
    void MarkCreated(EngineBadge) { created_ = true; }
    void MarkFirstFrameDone(EngineBadge) {
        firstFrameDone_ = true;
        RefreshRunnable();
    }
    // Re-reads whether the per-frame calls apply; the engine's phase lists follow the change.
    void RefreshRunnable();
    void MarkRemoved(EngineBadge) { MarkDestroyed(); }

private:
    void LeavePhase(ComponentList::Id phase);

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool firstFrameDone_ = false;
    bool runnable_ = false;
    std::uint8_t leftPhases_ = 0;  // a bit per ComponentList::Id
    ComponentList::Places listPlaces_{ComponentList::kNotListed, ComponentList::kNotListed, ComponentList::kNotListed,
                                      ComponentList::kNotListed};
};

}  // namespace engine
