/*
 * Computes world placements from local ones and caches them per object. Setters change the local
 * values, then mark this object and its descendants stale and report the move through NoteMoved;
 * readers go through CurrentWorld, which refreshes stale ancestors before the object itself. Two
 * rules hold it together: nothing below a stale object is fresh, and a refresh needs a fresh
 * parent. InverseTransformPoint stays outside the cache and works from local values alone.
 */
#include "platform/core/Transform.h"

#include "platform/core/SceneObject.h"
#include "platform/core/WalkStack.h"

namespace engine {

namespace {
// Divides component by component, giving 0 where the divisor is 0: (6, 5, 4) by (2, 0, 1) gives
// (3, 0, 4), with no infinity or NaN.
Vector3 Divide(Vector3 a, Vector3 b) {
    auto safe = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

void Transform::Changed() {
    MarkStale();
    owner_.NoteMoved({});
}

void Transform::PositionChanged() {
    const Transform* parent = ParentTransform();
    // The shortcut below needs the parent's cached placement and this object's own rotation, scale
    // and axes to be current; otherwise the whole placement has to wait for a refresh.
    if (stale_ || (parent && parent->stale_)) return Changed();
    // As RefreshWorld places it.
    world_.position = parent ? parent->world_.position + parent->world_.Map(localPosition_) : localPosition_;
    MarkDescendantsStale();
    owner_.NoteMoved({});
}

void Transform::MarkStale() {
    if (stale_) return;
    stale_ = true;
    MarkDescendantsStale();
}

void Transform::MarkDescendantsStale() {
    if (owner_.Children().empty()) return;  // most objects that move: no stack to set up
    WalkStack<SceneObject*> pending;
    for (const auto& child : owner_.Children()) pending.Push(child.get());
    while (!pending.Empty()) {
        Transform& t = pending.Pop()->Transform();
        // The subtree of a stale object is stale already, so repeated moves between two reads
        // don't walk it again.
        if (t.stale_) continue;
        t.stale_ = true;
        for (const auto& child : t.owner_.Children()) pending.Push(child.get());
    }
}

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = owner_.ParentObject();
    return parent ? &parent->Transform() : nullptr;
}

const Transform::World& Transform::CurrentWorld() const {
    if (!stale_) return world_;
    const Transform* parent = ParentTransform();
    if (!parent || !parent->stale_) {
        RefreshWorld();
        return world_;
    }
    // The stale ancestors, nearest first; refreshed from the topmost down.
    WalkStack<const Transform*> chain;
    chain.Push(this);
    // Stops at the first fresh ancestor, above which nothing is stale. The topmost stale one is
    // pushed last and so popped first, because RefreshWorld reads its parent's cache without
    // checking it.
    for (; parent && parent->stale_; parent = parent->ParentTransform()) chain.Push(parent);
    while (!chain.Empty()) chain.Pop()->RefreshWorld();
    return world_;
}

void Transform::RefreshWorld() const {
    // The columns of this level's matrix: scale first, then rotation. Mapping them through the
    // parent's axes keeps the skew of a rotated child under an unevenly scaled parent, which the
    // separate rotation and scale values can't express.
    const Vector3 local[3] = {localRotation_ * Vector3{localScale_.x, 0, 0},
                              localRotation_ * Vector3{0, localScale_.y, 0},
                              localRotation_ * Vector3{0, 0, localScale_.z}};
    if (const Transform* parent = ParentTransform()) {
        const World& above = parent->world_;
        world_.position = above.position + above.Map(localPosition_);
        world_.rotation = above.rotation * localRotation_;
        world_.scale = Vector3::Scale(above.scale, localScale_);
        for (int axis = 0; axis < 3; ++axis) world_.axes[axis] = above.Map(local[axis]);
    } else {
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
        for (int axis = 0; axis < 3; ++axis) world_.axes[axis] = local[axis];
    }
    stale_ = false;
}

Vector3 Transform::Position() const { return CurrentWorld().position; }

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = ParentTransform();
    // Only the local position is stored, so the world position is taken back through the parent's
    // levels first.
    localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
    PositionChanged();
}

Quaternion Transform::Rotation() const { return CurrentWorld().rotation; }

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = ParentTransform();
    localRotation_ = parent ? parent->Rotation().Inverse() * world : world;
    Changed();
}

Vector3 Transform::LossyScale() const { return CurrentWorld().scale; }

// In Self space the delta is turned by the rotation but not scaled, so its length is in world
// units whatever the object's scale.
void Transform::Translate(Vector3 delta, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(Position() + delta);
    else
        SetPosition(Position() + Rotation() * delta);
}

// Order matters: multiplying on the right turns about the object's own axes, on the left about the
// world's.
void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * Rotation());
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const World& world = CurrentWorld();
    return world.position + world.Map(local);
}

// Level by level from the root down, so a zero scale on the way maps to zero rather than
// failing a matrix inverse.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes one level in the reverse order of RefreshWorld: position, then rotation, then scale.
    auto intoLocal = [](const Transform& t, Vector3 inParent) {
        const Vector3 offset = inParent - t.localPosition_;
        // A level that only moves its children (a level root, a holder) needs no rotation.
        if (t.localRotation_ == Quaternion::Identity() && t.localScale_ == Vector3::One()) return offset;
        return Divide(t.localRotation_.Inverse() * offset, t.localScale_);
    };
    const Transform* parent = ParentTransform();
    if (!parent) return intoLocal(*this, world);
    // One or two levels need no stack; deeper objects take the general walk below.
    if (!parent->ParentTransform()) return intoLocal(*this, intoLocal(*parent, world));
    WalkStack<const Transform*> chain;
    for (const Transform* t = this; t; t = t->ParentTransform()) chain.Push(t);
    Vector3 point = world;
    while (!chain.Empty()) point = intoLocal(*chain.Pop(), point);
    return point;
}

}  // namespace engine
