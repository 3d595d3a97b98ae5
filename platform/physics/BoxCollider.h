#pragma once
// A box collider: `center` and `size` in the scene object's own space (scaled and rotated
// with it).
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    DROPSTEP_OBJECT(BoxCollider)
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);

    ColliderShape WorldShape() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::One();
};

}  // namespace engine
