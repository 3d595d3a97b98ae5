/*
 * Registers the body with the engine's physics while it is active and moves its object at each
 * fixed step. The weak pointer taken on activation lets the body outlive the system. Destruction
 * uses Forget, which does nothing if deactivation already unregistered the body.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(RigidBody, "Dropstep.RigidBody", Component) {
    type.Authored<&RigidBody::useGravity_>("m_UseGravity")
        .Authored<&RigidBody::isKinematic_>("m_IsKinematic")
        .Property<&RigidBody::UseGravity, &RigidBody::SetUseGravity>("useGravity")
        .Property<&RigidBody::IsKinematic, &RigidBody::SetIsKinematic>("isKinematic")
        .Property<&RigidBody::Velocity, &RigidBody::SetVelocity>("velocity");
}

RigidBody::~RigidBody() {
    if (auto system = system_.lock()) system->Forget({}, *this);
}

void RigidBody::OnActivate() {
    PhysicsSystem& system = PhysicsSystem::Of(Engine::Current());
    system_ = system.weak_from_this();
    system.Add({}, *this);
}

void RigidBody::OnDeactivate() {
    if (auto system = system_.lock()) system->Remove({}, *this);
}

void RigidBody::Integrate(Vector3 gravity, float dt) {
    if (isKinematic_) return;
    // From rest with gravity -9.81 and dt 0.02, the y velocity becomes -0.1962 and the step moves
    // the object by -0.003924.
    if (useGravity_) velocity_ += gravity * dt;
    if (velocity_ == Vector3::Zero()) return;
    engine::Transform& t = Transform();
    t.SetPosition(t.Position() + velocity_ * dt);
}

}  // namespace engine
