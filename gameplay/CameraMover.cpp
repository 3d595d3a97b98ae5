/*
 * Moves the camera part of the way to its target each frame and listens to two hub events:
 * OnDeadAction clears the target, OnJumpAction fires the animation trigger. OnRemove undoes both
 * subscriptions made in OnFirstFrame.
 */
#include "gameplay/CameraMover.h"

#include "gameplay/EventManager.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registration.h"
#include "platform/render/AnimationController.h"

DROPSTEP_REFLECT_CLASS(CameraMover, "CameraMover", engine::Component) {
    type.Field<&CameraMover::m_followSpeed>("m_followSpeed")
        .Field<&CameraMover::m_offset>("m_offset")
        .Field<&CameraMover::FollowTarget>("FollowTarget", engine::reflect::kPublic);
}

void CameraMover::OnFirstFrame() {
    EventManager& hub = EventManager::Required();
    hub.OnDeadAction.Add(this, &CameraMover::StopFollowing);
    hub.OnJumpAction.Add(this, &CameraMover::CameraAnimation);
}

void CameraMover::OnRemove() {
    if (EventManager* hub = EventManager::instance.get()) {
        hub->OnDeadAction.Remove(this, &CameraMover::StopFollowing);
        hub->OnJumpAction.Remove(this, &CameraMover::CameraAnimation);
    }
}

void CameraMover::OnFrame() {
    if (!FollowTarget) return;
    const engine::Vector3 target = FollowTarget->Transform().Position() + m_offset;
    // The share of the remaining distance covered this frame: a speed of 5 and a frame of 0.02
    // seconds give 0.1. The clamp keeps a long frame from overshooting.
    const float t = engine::Clamp01(engine::Time::FrameTime() * m_followSpeed);
    Transform().SetPosition(engine::Vector3::Lerp(Transform().Position(), target, t));
}

// With no target OnFrame returns early, so the camera stays put until FollowTarget is set again.
void CameraMover::StopFollowing() { FollowTarget = nullptr; }

void CameraMover::CameraAnimation() {
    if (auto animator = Find<engine::AnimationController>()) animator->SetTrigger(kJumpTrigger);
}
