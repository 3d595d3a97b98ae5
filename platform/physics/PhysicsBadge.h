#pragma once
// A token only the physics and the components it serves can make: registering colliders and
// rigid bodies, and numbering a collider's slot, stay between them.
namespace engine {

class PhysicsBadge {
    PhysicsBadge() = default;
    friend class PhysicsSystem;
    friend class PhysicsWorld;
    friend class Collider;
    friend class RigidBody;
};

}  // namespace engine
