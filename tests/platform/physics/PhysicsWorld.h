/*
 * Gives physics tests short ways to place boxes and spheres and to ask by name what a ray meets.
 * Each placing helper makes an object, positions it and then adds the collider, handing back the
 * collider so that a test can go on to move or reshape it.
 */
#pragma once
// An engine test with helpers that place colliders.
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace physics_tests {

class PhysicsTest : public testing_support::EngineTest {
protected:
    engine::Ref<engine::BoxCollider> Box(const std::string& name, engine::Vector3 position, int layer = 0,
                                         const engine::Ref<engine::SceneObject>& parent = nullptr) {
        auto object = MakeObject(name, parent);
        object->SetLayer(layer);
        // Positioned before the collider is added, so the collider comes to an object already in
        // its place.
        object->Transform().SetPosition(position);
        return object->Add<engine::BoxCollider>();
    }
    engine::Ref<engine::SphereCollider> Sphere(const std::string& name, engine::Vector3 position, float radius) {
        auto object = MakeObject(name);
        object->Transform().SetPosition(position);
        auto sphere = object->Add<engine::SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }
    // The name of the object a ray from `origin` along `direction` hits first, or "".
    std::string HitName(engine::Vector3 origin, engine::Vector3 direction,
                        float maxDistance = engine::Physics::kInfinity,
                        engine::LayerMask mask = engine::LayerMask::Everything()) {
        engine::RayHit hit;
        if (!engine::Physics::Raycast(origin, direction, maxDistance, mask, hit)) return "";
        // Names stand for objects: two colliders on one object give the same answer, and an object
        // with an empty name would look like a miss.
        return hit.sceneObject->Name();
    }
    engine::PhysicsSystem& System() { return engine::Physics::Install(*engine); }
};

}  // namespace physics_tests
