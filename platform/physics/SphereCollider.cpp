/*
 * The setters store a value and then call ShapeChanged, while WorldShape computes the world-space
 * sphere afresh from the current transform on each call.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(SphereCollider, "Dropstep.SphereCollider", Collider) {
    type.Authored<&SphereCollider::center_>("m_Center")
        .Authored<&SphereCollider::radius_>("m_Radius")
        .Property<&SphereCollider::Center, &SphereCollider::SetCenter>("center")
        .Property<&SphereCollider::Radius, &SphereCollider::SetRadius>("radius");
}

void SphereCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::WorldShape() const {
    const engine::Transform& t = Transform();
    const Vector3 s = t.LossyScale();
    // One factor serves all axes, so the shape stays a sphere: radius 0.5 under scale (1, -3, 2)
    // gives 0.5 * 3 = 1.5. The absolute values keep mirrored scales and negative radii from giving
    // a negative size.
    const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return ColliderShape::Sphere(t.TransformPoint(center_), std::fabs(radius_) * scale);
}

}  // namespace engine
