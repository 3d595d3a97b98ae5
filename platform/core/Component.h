#pragma once
// A behaviour attached to a scene object, called by the frame loop at fixed moments.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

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
    bool IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

    template <class T> Ref<T> GetComponent() const { return owner_->GetComponent<T>(); }
    template <class T> std::vector<Ref<T>> GetComponents() const { return owner_->GetComponents<T>(); }
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return owner_->GetComponentInChildren<T>(includeInactive);
    }
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return owner_->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T> Ref<T> GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }

    // Routines: the first step runs now, the rest from the frame loop. A routine ends with
    // its component, when its object is deactivated, or on StopRoutine.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls of a parameterless reflected method, by name, in game time.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    // Lifecycle hooks.
    virtual void Awake() {}                       // creation: the object is first active
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}                       // first frame
    virtual void FixedUpdate() { skip_ |= kSkipFixedUpdate; }
    virtual void Update() { skip_ |= kSkipUpdate; }
    virtual void LateUpdate() { skip_ |= kSkipLateUpdate; }  // after all frame updates
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}                   // removal
    virtual void OnValidate() {}                  // authoring: after fields were edited
    virtual void Reset() {}                       // authoring: back to defaults

    // Engine side.
    enum SkipFlags : std::uint8_t { kSkipFixedUpdate = 1, kSkipUpdate = 2, kSkipLateUpdate = 4 };
    std::uint8_t SkipMask() const { return skip_; }
    bool Awoken() const { return awoken_; }
    bool Started() const { return started_; }
    // Started, enabled and in an active object: the per-frame calls apply.
    bool Runnable() const { return runnable_; }
    void SetOwner(SceneObject* owner) { owner_ = owner; }
    void MarkAwoken() { awoken_ = true; }
    void MarkStarted() {
        started_ = true;
        RefreshRunnable();
    }
    void RefreshRunnable() {
        runnable_ = started_ && enabled_ && !IsDestroyed() && owner_ && owner_->ActiveInHierarchy();
    }
    void MarkRemoved() { MarkDestroyed(); }

private:
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool runnable_ = false;
    std::uint8_t skip_ = 0;
};

// Authored data hooks: the after-load notification and the before-persist one.
class PersistenceCallbacks {
public:
    virtual ~PersistenceCallbacks() = default;
    virtual void OnBeforePersist() {}
    virtual void OnAfterLoad() {}
};

}  // namespace engine
