/*
 * Ties a collider's active life to its registration with the physics. OnActivate adds it and keeps
 * a weak pointer to that system; later changes, deactivation and destruction go through the
 * pointer and do nothing once the system is gone.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(Collider, "Dropstep.Collider", Component) {
    type.Authored<&Collider::isTrigger_>("m_IsTrigger")
        .Property<&Collider::IsTrigger, &Collider::SetIsTrigger>("isTrigger");
}

Collider::~Collider() {
    // OnDeactivate leaves system_ set, so this can call Remove again for a collider already
    // removed.
    if (auto system = system_.lock()) system->Remove({}, *this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

Ref<RigidBody> Collider::AttachedRigidbody() const { return Find<RigidBody>(); }

void Collider::OnActivate() {
    PhysicsSystem& system = PhysicsSystem::Of(Engine::Current());
    system_ = system.weak_from_this();
    system.Add({}, *this);
}

void Collider::OnDeactivate() {
    if (auto system = system_.lock()) system->Remove({}, *this);
}

void Collider::ShapeChanged() {
    if (auto system = system_.lock()) system->ShapeChanged({}, *this);
}

}  // namespace engine
