#pragma once
// A rigid body: moves its scene object by its velocity at every fixed step and, with gravity
// on, accelerates it by the physics' gravity. A kinematic body is left where code puts it.
// Colliders on the same scene object move with it. There is no collision response: bodies
// pass through colliders (contacts with triggers are still reported).
#include <cstddef>
#include <memory>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsBadge.h"
#include "platform/reflect/Math.h"

namespace engine {

class PhysicsSystem;

class RigidBody : public Component {
    DROPSTEP_OBJECT(RigidBody)
public:
    ~RigidBody() override;

    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity) { useGravity_ = useGravity; }
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity) { velocity_ = velocity; }

    void OnActivate() override;
    void OnDeactivate() override;

    // Engine side: one fixed step of `dt` seconds (semi-implicit Euler: velocity first).
    void Integrate(Vector3 gravity, float dt);
    // Engine side: the registration slot the physics keeps for this body.
    static constexpr std::size_t kUnregistered = static_cast<std::size_t>(-1);
    std::size_t Slot() const { return slot_; }
    void SetSlot(PhysicsBadge, std::size_t slot) { slot_ = slot; }

private:
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vector3 velocity_;
    std::weak_ptr<PhysicsSystem> system_;
    std::size_t slot_ = kUnregistered;
};

}  // namespace engine
