#pragma once
// The ball. It waits for the first tap, then hops from cube to cube on its own, one hop per
// m_baseJumpTime seconds; every later tap flips the direction of travel, and a tap early in
// a hop turns that hop itself. Each hop starts by collecting the cube under the ball, whose
// type decides what follows: hop on, win, or die.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/AnimationCurve.h"

class PlayerController : public engine::Component {
    DROPSTEP_OBJECT(PlayerController)
public:
    static constexpr float kProbeDistance = 10.0f;
    static constexpr float kEffectLifetime = 2.0f;  // seconds

    // Authored per ball template; the component has no values of its own for them.
    engine::Ref<engine::SceneObject> m_gameOverEffect;  // an inactive child of the ball
    engine::LayerMask m_cubesMask;                      // the layers the downward probe sees
    engine::AnimationCurve m_jumpCurve;                 // height above a hop's line, by progress
    float m_baseJumpTime = 0;                           // seconds per hop; must be above 0
    float m_startJumpDelta = 0;                         // redirect window, seconds

    void OnFirstFrame() override;
    void OnFrame() override;

    // What the ball is doing, for the display and for players driven by code.
    bool IsStarted() const { return isStarted; }
    bool IsGameOver() const { return isGameOver; }
    bool MovesRight() const { return moveRight; }

private:
    void StartJumping();
    void ChangeDirection();
    void StartNextJump(engine::Vector3 pos);
    engine::Routine JumpRoutine();
    void OnGameOver();

    engine::RoutineHandle myJumpRoutine;
    engine::Vector3 nextRightPos;
    engine::Vector3 nextLeftPos;
    bool isGameOver = false;
    bool isStarted = false;
    bool isSwitched = false;
    bool moveRight = false;
    float jumpTimer = 0;
    float jumpTime = 0;
};
