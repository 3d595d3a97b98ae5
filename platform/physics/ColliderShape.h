#pragma once
// A collider's shape placed in the world: an oriented box or a sphere. The queries (ray,
// overlap, bounds) are exact for both kinds.
#include "platform/physics/Bounds.h"
#include "platform/reflect/Math.h"

namespace engine {

struct ColliderShape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 halfExtents;                           // boxes: half the size along the box's own axes
    Quaternion rotation = Quaternion::Identity();  // boxes: the box's axes
    float radius = 0;                              // spheres

    static ColliderShape Box(Vector3 center, Vector3 halfExtents, Quaternion rotation);
    static ColliderShape Sphere(Vector3 center, float radius);

    Bounds WorldBounds() const;
    // The distance along the ray to the surface, with the hit point and outward normal, when
    // the ray meets the shape within `maxDistance`. A ray that starts inside the shape does
    // not see it (so a probe from inside an object ignores that object).
    bool IntersectRay(const Ray& ray, float maxDistance, float& distance, Vector3& point, Vector3& normal) const;
    bool Overlaps(const ColliderShape& other) const;
};

}  // namespace engine
