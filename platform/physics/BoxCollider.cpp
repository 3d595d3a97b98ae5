/*
 * Publishes a box's center and size to reflection and turns them into a world shape on request. No
 * world-space value is stored; the setters write the field first and then call ShapeChanged.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(BoxCollider, "Dropstep.BoxCollider", Collider) {
    type.Authored<&BoxCollider::center_>("m_Center")
        .Authored<&BoxCollider::size_>("m_Size")
        .Property<&BoxCollider::Center, &BoxCollider::SetCenter>("center")
        .Property<&BoxCollider::Size, &BoxCollider::SetSize>("size");
}

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::WorldShape() const {
    const engine::Transform& t = Transform();
    const Vector3 scale = t.LossyScale();
    const Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
    // A negative scale mirrors the box and would give negative half extents, which the clamp to
    // -h..h in the shape queries can't take: size 2 at scale -3 gives -3, passed on as 3.
    return ColliderShape::Box(t.TransformPoint(center_), {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)},
                              t.Rotation());
}

}  // namespace engine
