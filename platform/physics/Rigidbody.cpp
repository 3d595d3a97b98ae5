/*
 * Adds the body to the current engine's physics on enable, removes it on disable and integrates
 * its motion in between. Its settings and velocity are exposed through reflection. Removal and
 * destruction go through a weak pointer, so they do nothing once the system is gone.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(Rigidbody, "Engine.Rigidbody", Component) {
    type.Authored<&Rigidbody::useGravity_>("m_UseGravity")
        .Authored<&Rigidbody::isKinematic_>("m_IsKinematic")
        .Property<&Rigidbody::UseGravity, &Rigidbody::SetUseGravity>("useGravity")
        .Property<&Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic>("isKinematic")
        .Property<&Rigidbody::Velocity, &Rigidbody::SetVelocity>("velocity");
}

Rigidbody::~Rigidbody() {
    if (auto system = system_.lock()) system->Forget(*this);
}

void Rigidbody::OnEnable() {
    PhysicsSystem& system = PhysicsSystem::Of(Engine::Current());
    system_ = system.weak_from_this();
    system.Add(*this);
}

void Rigidbody::OnDisable() {
    if (auto system = system_.lock()) system->Remove(*this);
}

void Rigidbody::Integrate(Vector3 gravity, float dt) {
    if (isKinematic_) return;
    if (useGravity_) velocity_ += gravity * dt;
    // Tested after gravity is added, so a body at rest with gravity off leaves its transform
    // unwritten.
    if (velocity_ == Vector3::Zero()) return;
    engine::Transform& t = Transform();
    t.SetPosition(t.Position() + velocity_ * dt);
}

}  // namespace engine
