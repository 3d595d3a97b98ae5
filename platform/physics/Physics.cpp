/*
 * Answers static physics calls by finding the current engine's PhysicsSystem and forwarding to it.
 * With no engine or no system, a raycast reports no hit, a sync does nothing and the gravity read
 * gives the default. Setting gravity installs a missing system instead.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {

namespace {
PhysicsSystem* CurrentSystem() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindSystem<PhysicsSystem>() : nullptr;
}
}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask, RayHit& hit) {
    const float length = direction.Magnitude();
    PhysicsSystem* system = CurrentSystem();
    // Written as negated comparisons so that NaN is refused too. The division below then has a
    // positive length: direction (0, -2, 0) becomes (0, -1, 0), and hit distances stay in world
    // units.
    if (!system || !(length > 0) || !(maxDistance >= 0)) return false;
    return system->Raycast(Ray{origin, direction / length}, maxDistance, mask, hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RayHit& hit, float maxDistance, LayerMask mask) {
    return Raycast(origin, direction, maxDistance, mask, hit);
}

PhysicsSystem& Physics::Install(Engine& engine) { return PhysicsSystem::Of(engine); }

void Physics::SyncTransforms() {
    if (PhysicsSystem* system = CurrentSystem()) system->SyncTransforms(Engine::Current());
}

Vector3 Physics::Gravity() {
    const PhysicsSystem* system = CurrentSystem();
    return system ? system->Gravity() : PhysicsSystem::kDefaultGravity;
}

void Physics::SetGravity(Vector3 gravity) { PhysicsSystem::Of(Engine::Current()).SetGravity(gravity); }

}  // namespace engine
