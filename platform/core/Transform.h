#pragma once
// Placement of a scene object: local position, rotation and scale relative to its parent.
// The world placement is cached: a change marks the subtree below as moved, and each world
// placement is worked out again when next read, from the parents down, without recursion.
// A move of the position alone (the common change: objects sliding, hopping, following)
// works out the object's own new world position at once, so that nothing reads it stale.
#include "platform/reflect/Math.h"

namespace engine {

class SceneObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        PositionChanged();
    }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q;
        Changed();
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Changed();
    }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e.x, e.y, e.z)); }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 LossyScale() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e.x, e.y, e.z)); }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    // Moves by `delta`, measured in the object's own axes (Self) or the world's.
    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    SceneObject& Owner() const { return owner_; }

    // The object's parent changed: its world placement and its subtree's are out of date.
    void ParentChanged() { MarkStale(); }

private:
    struct World {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One();
        // Local directions to world ones (rotation and scale of every level), by columns.
        Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        Vector3 Map(Vector3 v) const { return axes[0] * v.x + axes[1] * v.y + axes[2] * v.z; }
    };

    const Transform* ParentTransform() const;
    // Tells the engine this object moved (once until the movers are next collected).
    void Changed();
    // Only the local position changed: the rotation, scale and axes stay valid.
    void PositionChanged();
    void MarkStale();
    void MarkDescendantsStale();
    // The world placement, brought up to date first if stale.
    const World& CurrentWorld() const;
    void RefreshWorld() const;  // the parent's placement is up to date

    SceneObject& owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    // Stale implies every descendant is stale too, so marking stops at a stale object.
    mutable World world_;
    mutable bool stale_ = true;
};

}  // namespace engine
