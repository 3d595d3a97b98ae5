#pragma once
// What a raycast reports about the nearest collider it met.
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/reflect/Math.h"
#include "platform/reflect/Ref.h"

namespace engine {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Ref<SceneObject> sceneObject;                             // the collider's scene object
    Vector3 point;                                            // where the ray met the collider's surface
    Vector3 normal;                                           // the surface normal there (pointing out of the shape)
    float distance = std::numeric_limits<float>::infinity();  // from the ray's origin to `point`
};

}  // namespace engine
