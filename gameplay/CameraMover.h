#pragma once
// Trails the ball smoothly at a fixed offset; stops when the ball is lost, so the ball falls
// out of view. A new ball makes the camera glide from where it stands.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/core/Component.h"
#include "platform/reflect/Math.h"
#include "platform/reflect/Ref.h"

class CameraMover : public engine::Component {
    DROPSTEP_OBJECT(CameraMover)
public:
    static constexpr const char* kJumpTrigger = "Start";

    float m_followSpeed = 0;   // catch-up rate, per second
    engine::Vector3 m_offset;  // the camera's place relative to the ball
    engine::Ref<engine::SceneObject> FollowTarget;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnRemove() override;

private:
    void StopFollowing();
    void CameraAnimation();
};
