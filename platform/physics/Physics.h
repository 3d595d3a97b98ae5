#pragma once
// The physics queries of the current engine.
//
//     engine::RayHit hit;
//     if (engine::Physics::Raycast(position, engine::Vector3::Down(), 10.0f, m_cubesMask, hit))
//         hit.sceneObject->Find<CubeBlock>();
#include <limits>

#include "platform/physics/LayerMask.h"
#include "platform/physics/RayHit.h"
#include "platform/reflect/Math.h"

namespace engine {

class Engine;
class PhysicsSystem;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider on a layer of `mask` that the ray from `origin` along `direction`
    // meets within `maxDistance`. `direction` need not be of unit length; a zero direction
    // hits nothing. False, with `hit` left untouched, when nothing is hit.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask, RayHit& hit);
    static bool Raycast(Vector3 origin, Vector3 direction, RayHit& hit, float maxDistance = kInfinity,
                        LayerMask mask = LayerMask::DefaultRaycastLayers());

    // The physics of `engine` (every engine gets one when it is made; this installs it
    // should it be missing), e.g. to configure it.
    static PhysicsSystem& Install(Engine& engine);

    // Queries see every collider where it stood at the last fixed step, except colliders
    // enabled or reshaped since and colliders on rigid bodies, which are seen where they
    // stand now; they see each collider on the layer its object has now. This brings every
    // collider up to date at once: call it after moving colliders by code when a query must
    // see the move before the next fixed step.
    static void SyncTransforms();

    // The gravity of the current engine's physics, (0, -9.81, 0) by default.
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
};

}  // namespace engine
