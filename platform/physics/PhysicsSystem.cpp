/*
 * Gives each engine one physics system and passes its calls on to the PhysicsWorld it owns, where
 * the state lives. A static initializer registers an engine extension that calls Of, which returns
 * the engine's system or creates and adds it. From then on fixed steps, queries and registrations
 * go straight through to the world.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/core/Engine.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace engine {

namespace {
// Every engine gets its physics as it is made, so fixed steps run it from the first frame.
[[maybe_unused]] const bool kInstalled = (Engine::AddExtension([](Engine& e) { PhysicsSystem::Of(e); }), true);
}  // namespace

PhysicsSystem::PhysicsSystem(float cellSize) : world_(std::make_unique<PhysicsWorld>(cellSize, Badge())) {}

// Defaulted here, where PhysicsWorld is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Of(Engine& engine) {
    if (auto* system = engine.FindSystem<PhysicsSystem>()) return *system;
    // Held by shared_ptr from the start: rigid bodies keep a weak_from_this of the system, which
    // is empty for an object no shared_ptr owns.
    auto system = std::make_shared<PhysicsSystem>();
    engine.AddSystem(system);
    return *system;
}

void PhysicsSystem::FixedStep(Engine& engine) { world_->FixedStep(engine); }
bool PhysicsSystem::Raycast(const Ray& ray, float maxDistance, LayerMask mask, RayHit& hit) {
    return world_->Raycast(ray, maxDistance, mask, hit);
}
void PhysicsSystem::SyncTransforms(Engine& engine) { world_->SyncTransforms(engine); }

Vector3 PhysicsSystem::Gravity() const { return world_->Gravity(); }
void PhysicsSystem::SetGravity(Vector3 gravity) { world_->SetGravity(gravity); }
bool PhysicsSystem::QueriesHitTriggers() const { return world_->QueriesHitTriggers(); }
void PhysicsSystem::SetQueriesHitTriggers(bool hit) { world_->SetQueriesHitTriggers(hit); }
std::size_t PhysicsSystem::ColliderCount() const { return world_->ColliderCount(); }
std::size_t PhysicsSystem::ContactCount() const { return world_->ContactCount(); }

void PhysicsSystem::Add(PhysicsBadge, Collider& collider) { world_->Add(collider); }
void PhysicsSystem::Remove(PhysicsBadge, Collider& collider) { world_->Remove(collider); }
void PhysicsSystem::ShapeChanged(PhysicsBadge, Collider& collider) { world_->ShapeChanged(collider); }
void PhysicsSystem::Add(PhysicsBadge, RigidBody& body) { world_->Add(body); }
void PhysicsSystem::Remove(PhysicsBadge, RigidBody& body) { world_->Remove(body); }
void PhysicsSystem::Forget(PhysicsBadge, RigidBody& body) { world_->Forget(body); }

}  // namespace engine
