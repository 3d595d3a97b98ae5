/*
 * Steps an engine by hand with frames of known length and compares a body's velocity and position
 * with values worked out on paper. The bodies carry no collider, so only gravity, their own
 * velocity and their switches act on them. Checks after several steps allow a small tolerance,
 * while a body that must not move is compared exactly.
 */
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsWorld.h"

using engine::Vector3;

namespace {

class RigidBodyTest : public physics_tests::PhysicsTest {
protected:
    engine::Ref<engine::RigidBody> Body(Vector3 at) {
        auto object = MakeObject("body");
        object->Transform().SetPosition(at);
        return object->Add<engine::RigidBody>();
    }
};

TEST_F(RigidBodyTest, GravityAcceleratesTheBodyAtEveryFixedStep) {
    auto body = Body({0, 10, 0});
    StepFrames(5, 0.02);  // five fixed steps of 0.02 s
    const float dt = 0.02f, g = -9.81f;
    // Five steps give 5 * -9.81 * 0.02 = -0.981. Step n moves the body by n * g * dt * dt, so the
    // fall adds up to 15 * 0.003924 = 0.05886, and y ends near 9.9411.
    EXPECT_NEAR(body->Velocity().y, 5 * g * dt, 1e-5);
    // Semi-implicit Euler: the velocity first, then the position with it.
    EXPECT_NEAR(body->Transform().Position().y, 10 + g * dt * dt * (1 + 2 + 3 + 4 + 5), 1e-5);
}

TEST_F(RigidBodyTest, RunsOnlyAtFixedSteps) {
    auto body = Body({0, 0, 0});
    StepFrames(1, 0.01);  // below the fixed step
    EXPECT_EQ(body->Transform().Position(), Vector3::Zero());
    StepFrames(1, 0.05);  // two fixed steps fit (0.06 s in all: three, minus the one pending)
    EXPECT_NEAR(body->Velocity().y, 3 * -9.81f * 0.02f, 1e-5);
}

TEST_F(RigidBodyTest, WithoutGravityOrKinematicItKeepsItsPlace) {
    struct Case {
        bool gravity;
        bool kinematic;
        Vector3 velocity;
        Vector3 expected;
    };
    // Five steps of 0.02 s at speed 1 cover 0.1. A kinematic body follows neither gravity nor the
    // velocity it was given.
    const Case cases[] = {
        {false, false, {}, {}},
        {false, false, {1, 0, 0}, {0.1f, 0, 0}},
        {true, true, {}, {}},
        {false, true, {1, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        auto body = Body({0, 0, 0});
        body->SetUseGravity(c.gravity);
        body->SetIsKinematic(c.kinematic);
        body->SetVelocity(c.velocity);
        StepFrames(5, 0.02);
        EXPECT_NEAR(Vector3::Distance(body->Transform().Position(), c.expected), 0, 1e-5) << c.gravity << c.kinematic;
        engine::RemoveNow(body->OwnerRef());
    }
}

TEST_F(RigidBodyTest, GravityTurnedOnLaterStartsTheFallThen) {
    auto body = Body({0, 0, 0});
    body->SetUseGravity(false);
    StepFrames(3, 0.02);
    EXPECT_EQ(body->Transform().Position(), Vector3::Zero());
    body->SetUseGravity(true);
    engine::Physics::SetGravity({0, -10, 0});
    StepFrames(1, 0.02);
    // The three steps without gravity must leave no speed behind: a single step gives a velocity
    // of -0.2 and a move of -0.004.
    EXPECT_NEAR(body->Transform().Position().y, -10 * 0.02f * 0.02f, 1e-6);
}

TEST_F(RigidBodyTest, ADisabledBodyStaysPut) {
    auto body = Body({0, 0, 0});
    body->SetEnabled(false);
    StepFrames(3, 0.02);
    EXPECT_EQ(body->Transform().Position(), Vector3::Zero());
}

}  // namespace

namespace {

TEST_F(RigidBodyTest, EveryEngineHasItsPhysicsFromTheStart) {
    // Left of `::` the name means the namespace, since that lookup ignores variables; before `->`
    // it is the engine object.
    EXPECT_EQ(engine->FindSystem<engine::PhysicsSystem>(), &System());
}

}  // namespace
