#pragma once
// The base of every collider: a shape on its scene object that raycasts see and that can be
// a trigger. The collider's layer is its scene object's layer. An enabled collider on an
// active object is registered with the physics of the current engine; a disabled one is
// invisible to queries and contacts.
//
// Derived colliders that override OnActivate or OnDeactivate must call the base versions.
#include <cstddef>
#include <memory>

#include "platform/core/Component.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsBadge.h"

namespace engine {

class PhysicsSystem;
class RigidBody;

class Collider : public Component {
    DROPSTEP_OBJECT(Collider)
public:
    ~Collider() override;

    // A trigger reports contacts (OnContact) and is still seen by raycasts unless the
    // physics is told otherwise (PhysicsSystem::SetQueriesHitTriggers).
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    int Layer() const { return Owner().Layer(); }
    // The rigid body on the collider's own scene object, if any.
    Ref<RigidBody> AttachedRigidbody() const;

    // The shape where the scene object stands now (computed from its transform).
    virtual ColliderShape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }

    void OnActivate() override;
    void OnDeactivate() override;

    // Engine side: the registration slot the physics keeps for this collider.
    static constexpr std::size_t kUnregistered = static_cast<std::size_t>(-1);
    std::size_t Slot() const { return slot_; }
    void SetSlot(PhysicsBadge, std::size_t slot) { slot_ = slot; }

protected:
    // Derived setters call this so the physics sees the new shape before the next query.
    void ShapeChanged();

private:
    bool isTrigger_ = false;
    std::weak_ptr<PhysicsSystem> system_;
    std::size_t slot_ = kUnregistered;
};

}  // namespace engine
