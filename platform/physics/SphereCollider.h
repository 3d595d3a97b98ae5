#pragma once
// A sphere collider: `center` in the scene object's own space and `radius`, scaled by the
// object's largest scale component.
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    DROPSTEP_OBJECT(SphereCollider)
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderShape WorldShape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
