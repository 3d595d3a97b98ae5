/*
 * Answers ray, overlap and bounds queries for world-placed boxes and spheres. The public methods
 * choose a helper by kind; the box helpers measure along the box's rotated axes, using dot
 * products or a turn into its own frame. Half extents must not be negative, and ray directions
 * must have unit length for the results to be distances.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

float Axis(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

std::array<Vector3, 3> BoxAxes(const ColliderShape& box) {
    return {box.rotation * Vector3::Right(), box.rotation * Vector3::Up(), box.rotation * Vector3::Forward()};
}

// The point of the box nearest to `p`.
Vector3 ClosestPointOnBox(const ColliderShape& box, Vector3 p) {
    // The offset from the center is measured along each box axis and limited to the half extent:
    // with h = 1, an offset of 3 becomes 1 and 0.4 stays. A point inside the box therefore comes
    // back as itself, up to rounding.
    const auto axes = BoxAxes(box);
    const Vector3 d = p - box.center;
    Vector3 result = box.center;
    for (int i = 0; i < 3; ++i) {
        const float h = Axis(box.halfExtents, i);
        result += axes[i] * std::clamp(Vector3::Dot(d, axes[i]), -h, h);
    }
    return result;
}

// Half the length of the box's shadow on `onto`. A box with half extents of 1 turned 45 degrees
// about the up axis gives about 0.707 + 0 + 0.707 = 1.414 along world right.
float ProjectedRadius(const ColliderShape& box, const std::array<Vector3, 3>& axes, Vector3 onto) {
    return std::fabs(Vector3::Dot(axes[0], onto)) * box.halfExtents.x +
           std::fabs(Vector3::Dot(axes[1], onto)) * box.halfExtents.y +
           std::fabs(Vector3::Dot(axes[2], onto)) * box.halfExtents.z;
}

// Separating-axis test of two oriented boxes: the faces of each and the edge pairs.
bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    const auto axesA = BoxAxes(a);
    const auto axesB = BoxAxes(b);
    const Vector3 between = b.center - a.center;
    // An axis separates the boxes when their centers lie further apart along it than both shadows
    // reach. The axis needs no normalizing, since its length scales both sides alike. The small
    // slack lets touching boxes overlap: half extents of 1 with centers 2 apart don't pass 2 +
    // 1e-6.
    auto separates = [&](Vector3 axis) {
        if (Vector3::Dot(axis, axis) < 1e-12f) return false;  // parallel edges: no axis
        return std::fabs(Vector3::Dot(between, axis)) >
               ProjectedRadius(a, axesA, axis) + ProjectedRadius(b, axesB, axis) + 1e-6f;
    };
    for (int i = 0; i < 3; ++i)
        if (separates(axesA[i]) || separates(axesB[i])) return false;
    // Two boxes can miss each other edge to edge although no face axis separates them, so the nine
    // cross products are tested too.
    for (const Vector3& u : axesA)
        for (const Vector3& v : axesB)
            if (separates(Vector3::Cross(u, v))) return false;
    return true;
}

bool SphereHitsBox(const ColliderShape& sphere, const ColliderShape& box) {
    // A sphere centered inside the box gets a distance of about zero and so counts as a hit.
    const Vector3 d = ClosestPointOnBox(box, sphere.center) - sphere.center;
    return Vector3::Dot(d, d) <= sphere.radius * sphere.radius;
}

bool RayHitsBox(const ColliderShape& box, const Ray& ray, float maxDistance, float& distance, Vector3& normal) {
    // In the box's own frame its faces are perpendicular to the axes, so each axis can be handled
    // as a separate pair of planes. An unrotated box skips the turning.
    const bool turned = !(box.rotation == Quaternion::Identity());
    const Quaternion toLocal = box.rotation.Inverse();
    const Vector3 o = turned ? toLocal * (ray.origin - box.center) : ray.origin - box.center;
    const Vector3 d = turned ? toLocal * ray.direction : ray.direction;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = 0;
    for (int i = 0; i < 3; ++i) {
        const float oi = Axis(o, i), di = Axis(d, i), h = Axis(box.halfExtents, i);
        // A ray parallel to this pair of planes never crosses them: it misses if it starts outside
        // them, and otherwise the axis sets no limit. This also avoids dividing by zero.
        if (std::fabs(di) < 1e-12f) {
            if (oi < -h || oi > h) return false;
            continue;
        }
        // The distances at which the ray crosses the two planes; a negative direction meets the
        // far one first, hence the swap. From x = -5 along +x with h = 1 they are 4 and 6.
        float t0 = (-h - oi) / di, t1 = (h - oi) / di;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = i;
        }
        exit = std::min(exit, t1);
    }
    // The ray is inside the box from the last entry to the first exit, so an entry after the exit
    // is a miss. A negative entry means that the box is behind the ray or the ray starts inside
    // it.
    if (enter > exit || enter < 0 || enter > maxDistance) return false;
    Vector3 local;
    // The face hit looks back against the ray: travel along +x enters through the -x face.
    const float outward = Axis(d, enterAxis) > 0 ? -1.0f : 1.0f;
    (enterAxis == 0 ? local.x : (enterAxis == 1 ? local.y : local.z)) = outward;
    distance = enter;
    normal = turned ? box.rotation * local : local;
    return true;
}

bool RayHitsSphere(const ColliderShape& sphere, const Ray& ray, float maxDistance, float& distance, Vector3& normal) {
    const Vector3 m = ray.origin - sphere.center;
    const float c = Vector3::Dot(m, m) - sphere.radius * sphere.radius;
    if (c <= 0) return false;  // starts inside
    // With a unit direction the hit solves t*t + 2*b*t + c = 0. From x = -5 toward a sphere of
    // radius 1 at the origin, b = -5, c = 24 and disc = 1, so t = 5 - 1 = 4, the nearer root. A
    // positive b means the ray is heading away.
    const float b = Vector3::Dot(m, ray.direction);
    const float disc = b * b - c;
    if (b > 0 || disc < 0) return false;
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    distance = t;
    normal = (ray.GetPoint(t) - sphere.center) / sphere.radius;
    return true;
}

}  // namespace

ColliderShape ColliderShape::Box(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    ColliderShape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.halfExtents = halfExtents;
    shape.rotation = rotation;
    return shape;
}

ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
    ColliderShape shape;
    shape.kind = Kind::Sphere;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

Bounds ColliderShape::WorldBounds() const {
    if (kind == Kind::Sphere) return Bounds::FromCenterExtents(center, Vector3::One() * radius);
    const auto axes = BoxAxes(*this);
    const Vector3 extents{ProjectedRadius(*this, axes, Vector3::Right()), ProjectedRadius(*this, axes, Vector3::Up()),
                          ProjectedRadius(*this, axes, Vector3::Forward())};
    return Bounds::FromCenterExtents(center, extents);
}

bool ColliderShape::IntersectRay(const Ray& ray, float maxDistance, float& distance, Vector3& point,
                                 Vector3& normal) const {
    const bool hit = kind == Kind::Box ? RayHitsBox(*this, ray, maxDistance, distance, normal)
                                       : RayHitsSphere(*this, ray, maxDistance, distance, normal);
    // `point` is written on a hit only; on a miss the caller's three outputs keep their values.
    if (hit) point = ray.GetPoint(distance);
    return hit;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
    if (kind == Kind::Sphere && other.kind == Kind::Sphere) {
        const Vector3 d = other.center - center;
        const float r = radius + other.radius;
        return Vector3::Dot(d, d) <= r * r;
    }
    if (kind == Kind::Sphere) return SphereHitsBox(*this, other);
    if (other.kind == Kind::Sphere) return SphereHitsBox(other, *this);
    return BoxesOverlap(*this, other);
}

}  // namespace engine
