#pragma once
// The physics of one engine: the registered colliders in a spatial grid, the rigid bodies,
// raycasts and trigger contacts. At every fixed step: rigid bodies move, the colliders of
// the objects that moved follow their transforms, then the contacts of the colliders placed
// anew are brought up to date and those that started are delivered. A step where little
// moved costs little, however many colliders stand still.
#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsBadge.h"
#include "platform/physics/RayHit.h"
#include "platform/reflect/Math.h"

namespace engine {

class Collider;
class Engine;
class PhysicsWorld;
class RigidBody;

class PhysicsSystem final : public EngineSystem, public std::enable_shared_from_this<PhysicsSystem> {
public:
    static constexpr float kDefaultCellSize = 2.0f;
    static constexpr Vector3 kDefaultGravity{0, -9.81f, 0};

    explicit PhysicsSystem(float cellSize = kDefaultCellSize);
    ~PhysicsSystem() override;

    // The engine's physics, installed on first use.
    static PhysicsSystem& Of(Engine& engine);

    void FixedStep(Engine& engine) override;

    bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, RayHit& hit);
    // Brings every collider's registration up to date with its transform: the colliders
    // enabled or reshaped since the last sync, and those under the objects `engine` reports
    // as moved since.
    void SyncTransforms(Engine& engine);

    Vector3 Gravity() const;
    void SetGravity(Vector3 gravity);
    bool QueriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);
    std::size_t ColliderCount() const;
    // The trigger pairs in contact at the last fixed step.
    std::size_t ContactCount() const;

    // Registration, called by the colliders and rigid bodies themselves.
    void Add(PhysicsBadge, Collider& collider);
    void Remove(PhysicsBadge, Collider& collider);
    void ShapeChanged(PhysicsBadge, Collider& collider);
    void Add(PhysicsBadge, RigidBody& body);
    void Remove(PhysicsBadge, RigidBody& body);
    // A body going away without its disable hook: forgets it without reaching its object.
    void Forget(PhysicsBadge, RigidBody& body);

private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace engine
