/*
 * Checks that the camera glides to its target plus an offset, stops when the ball is lost or
 * destroyed, and answers a jump event with an animator trigger. The camera starts at the origin
 * and the ball at (1, 1, 1), so an offset of (0, 5, 5) puts the target point at (1, 6, 6). A step
 * covers frame time times follow speed as a share of the remaining way, capped at the whole of it.
 */
#include <gtest/gtest.h>

#include "gameplay/CameraMover.h"
#include "platform/render/AnimationController.h"
#include "tests/gameplay/fixtures/GameplayFixture.h"

namespace {

using engine::Vector3;
using gameplay_testing::kFrame;

class CameraMoverTest : public gameplay_testing::GameplayTest {
protected:
    CameraMoverTest() {
        auto object = MakeObject("Camera");
        animator = object->Add<engine::AnimationController>();
        camera = object->Add<CameraMover>();
        camera->m_followSpeed = 2;
        camera->m_offset = {0, 5, 5};
        target = MakeObject("Ball");
        target->Transform().SetPosition({1, 1, 1});
        camera->FollowTarget = target;
        // A frame of zero length lets the components start while the camera stays at the origin.
        StepFrames(1, 0);
    }

    engine::Ref<engine::AnimationController> animator;
    engine::Ref<CameraMover> camera;
    engine::Ref<engine::SceneObject> target;
};

TEST_F(CameraMoverTest, TheCameraGlidesTowardsTheTargetAtTheFollowRate) {
    engine->Step(0.1);  // t = 0.1 x 2
    const Vector3 p = camera->Transform().Position();
    EXPECT_NEAR(p.x, 0.2f * 1, 1e-5);
    EXPECT_NEAR(p.y, 0.2f * 6, 1e-5);
    EXPECT_NEAR(p.z, 0.2f * 6, 1e-5);
    EXPECT_EQ(camera->Transform().Rotation(), engine::Quaternion::Identity());
}

TEST_F(CameraMoverTest, AFrameTimeOfZeroLeavesTheCameraStill) {
    engine->Step(0);
    EXPECT_EQ(camera->Transform().Position(), Vector3::Zero());
}

TEST_F(CameraMoverTest, AFrameLongEnoughForTheFullWayPutsTheCameraExactlyAtTheTargetPoint) {
    camera->m_followSpeed = 10;
    engine->Step(0.25);  // t = 2.5, clamped to 1
    EXPECT_EQ(camera->Transform().Position(), (Vector3{1, 6, 6}));
}

TEST_F(CameraMoverTest, AfterTheBallIsLostTheCameraStaysWhereItIs) {
    engine->Step(0.1);
    const Vector3 stopped = camera->Transform().Position();
    hub->OnDeadAction.Raise();
    EXPECT_FALSE(camera->FollowTarget);
    // The ball moves far away after the event, so a camera that still followed it would visibly
    // leave its place.
    target->Transform().SetPosition({-20, -20, -20});
    StepSeconds(1);
    EXPECT_EQ(camera->Transform().Position(), stopped);
}

TEST_F(CameraMoverTest, ADestroyedTargetIsNotFollowed) {
    // FollowTarget is not cleared by hand, so the camera has to notice that its reference no
    // longer leads to an object.
    engine::RemoveNow(target);
    StepSeconds(0.5);
    EXPECT_EQ(camera->Transform().Position(), Vector3::Zero());
}

TEST_F(CameraMoverTest, AJumpEventSetsTheStartTrigger) {
    hub->OnJumpAction.Raise();
    EXPECT_EQ(animator->TriggerHistory(), std::vector<std::string>{"Start"});
}

TEST_F(CameraMoverTest, RemovalUnsubscribes) {
    // The hub outlives the camera here, so a listener left behind would still be called on a
    // removed component.
    engine::RemoveNow(camera);
    EXPECT_FALSE(hub->OnDeadAction.HasListeners());
    EXPECT_FALSE(hub->OnJumpAction.HasListeners());
}

}  // namespace
