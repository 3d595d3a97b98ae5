/*
 * Moves the ball in a cycle that feeds itself: StartNextJump probes for the cube below and, on a
 * simple or jump cube, starts JumpRoutine, which moves the ball over several frames and calls
 * StartNextJump again on landing. A bomb, a victory cube or a missing cube ends the cycle. Taps
 * come in through OnFrame and either start the cycle or call ChangeDirection, which shares
 * `moveRight`, `jumpTimer` and `jumpTime` with the running hop.
 */
#include "gameplay/PlayerController.h"

#include "platform/ui/UIEventSystem.h"

#include "gameplay/CameraMover.h"
#include "gameplay/CubeBlock.h"
#include "gameplay/EventManager.h"
#include "gameplay/RaiseIfHeard.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Registration.h"
#include "platform/render/MeshVisual.h"

DROPSTEP_REFLECT_CLASS(PlayerController, "PlayerController", engine::Component) {
    type.Field<&PlayerController::m_gameOverEffect>("m_gameOverEffect")
        .Field<&PlayerController::m_cubesMask>("m_cubesMask")
        .Field<&PlayerController::m_jumpCurve>("m_jumpCurve")
        .Field<&PlayerController::m_baseJumpTime>("m_baseJumpTime")
        .Field<&PlayerController::m_startJumpDelta>("m_startJumpDelta")
        .Property<&PlayerController::IsStarted>("IsStarted")
        .Property<&PlayerController::IsGameOver>("IsGameOver");
}

namespace {
void RaiseOnHub(engine::Event<> EventManager::*event) {
    // Without a registered hub the event is dropped quietly, where EventManager::Required() would
    // throw.
    if (EventManager* hub = EventManager::instance.get()) RaiseIfHeard(hub->*event);
}

// A press on a UI control (the start, next or retry button) is not also a tap for the ball.
bool TappedThisFrame() {
    if (!engine::Input::GetPrimaryPressDown()) return false;
    const engine::UIEventSystem* ui = engine::UIEventSystem::Current();
    return !(ui && ui->PressTakenByUI());
}

}  // namespace

void PlayerController::OnFirstFrame() {
    if (m_baseJumpTime <= 0) engine::Log::Error("PlayerController: m_baseJumpTime must be greater than 0");
    if (auto camera = engine::FindFirstInScenes<CameraMover>()) camera->FollowTarget = OwnerRef();
}

void PlayerController::OnFrame() {
    if (TappedThisFrame()) {
        if (isStarted)
            ChangeDirection();
        else
            StartJumping();
    }
    // The fall after a loss is a fixed step per frame; it needs a hop time to scale by.
    if (isGameOver && m_baseJumpTime > 0) Transform().Translate(engine::Vector3::Down() / (m_baseJumpTime * 8));
}

void PlayerController::StartJumping() {
    isStarted = true;
    // The starting tap flips the direction too: `moveRight` begins as false, so the first hop goes
    // right.
    moveRight = !moveRight;
    StartNextJump(Transform().Position());
}

void PlayerController::ChangeDirection() {
    if (isGameOver) return;
    // The difference is the time since this hop, or its redirected part, began. A redirect sets it
    // back to 0, so `isSwitched` is what limits a hop to one turn.
    if (jumpTime - jumpTimer < m_startJumpDelta && !isSwitched) {
        isSwitched = true;
        moveRight = !moveRight;
        // The time left becomes the full length of the redirected hop, so its progress runs from 0
        // to 1 again. With 0.5 s planned and 0.4 s left, the ball goes from where it is now to the
        // other target in 0.4 s.
        jumpTime = jumpTimer;
        // The old routine must stop first, or two routines would move the ball and count down the
        // same timer.
        StopRoutine(myJumpRoutine);
        myJumpRoutine = StartRoutine(JumpRoutine());
        return;
    }
    // Too late to turn this hop, or it was turned already. JumpRoutine reads `moveRight` just
    // once, at its start, so this flip takes effect on the next hop.
    moveRight = !moveRight;
}

void PlayerController::StartNextJump(engine::Vector3 pos) {
    engine::RayHit hit;
    // No cube layer hit within kProbeDistance below the ball means it has left the path, which is
    // a loss.
    if (!engine::Physics::Raycast(Transform().Position(), engine::Vector3::Down(), kProbeDistance, m_cubesMask, hit)) {
        OnGameOver();
        return;
    }
    auto cube = hit.sceneObject->Find<CubeBlock>();
    if (!cube) {
        engine::Log::Error(hit.sceneObject->ToString() + " lies on the ball's cube layers but is no cube");
        OnGameOver();
        return;
    }
    auto renderer = FindBelow<engine::MeshVisual>();
    // Collecting comes before the type is checked, so bomb and victory cubes are collected as
    // well.
    cube->CollectCube(renderer ? renderer->SharedMaterial() : nullptr);
    switch (cube->m_cubeType) {
        case CubeType::bomb:
            OnGameOver();
            if (renderer) renderer->SetEnabled(false);
            return;
        case CubeType::victory:
            RaiseOnHub(&EventManager::OnVictoryAction);
            return;
        case CubeType::simple:
        case CubeType::jump: {
            const auto d = static_cast<float>(cube->m_jumpDistance);
            // Both targets are computed now so that a turn in mid-hop can pick the other one. From
            // (0, 0, 0) with distance 2, right is (0, -2, -2) and left is (-2, -2, 0).
            nextRightPos = pos + engine::Vector3{0, -d, -d};
            nextLeftPos = pos + engine::Vector3{-d, -d, 0};
            // `jumpTimer` counts down while `jumpTime` keeps the hop's length; equal values mean
            // the whole hop lies ahead.
            jumpTimer = jumpTime = m_baseJumpTime;
            myJumpRoutine = StartRoutine(JumpRoutine());
            return;
        }
    }
}

engine::Routine PlayerController::JumpRoutine() {
    const engine::Vector3 startPos = Transform().Position();
    const engine::Vector3 endPos = moveRight ? nextRightPos : nextLeftPos;
    while (jumpTimer > 0) {
        jumpTimer -= engine::Time::FrameTime();
        // With a length of 0.5 s and 0.2 s left, t is 0.6. The last step can take the timer below
        // 0 and t above 1, so the position along the line is clamped; the curve gets t as it is.
        const float t = 1 - jumpTimer / jumpTime;
        const engine::Vector3 p = engine::Vector3::Lerp(startPos, endPos, engine::Clamp01(t));
        const float h = m_jumpCurve.Evaluate(t);
        Transform().SetPosition({p.x, p.y + h, p.z});
        co_await engine::NextFrame{};
    }
    // Landing exactly on the target drops the curve's height and keeps small errors from adding up
    // over many hops.
    Transform().SetPosition(endPos);
    // Cleared before the next hop begins, so that one can be turned again.
    isSwitched = false;
    StartNextJump(endPos);
}

void PlayerController::OnGameOver() {
    isGameOver = true;
    RaiseOnHub(&EventManager::OnDeadAction);
    if (m_gameOverEffect) {
        m_gameOverEffect->Activate();
        // Detached from the ball, the effect stays where the loss happened while the ball falls
        // away.
        m_gameOverEffect->SetParent(nullptr, engine::KeepWorldPlacement::Yes);
        engine::Remove(m_gameOverEffect, kEffectLifetime);
    }
    if (auto body = Find<engine::RigidBody>()) body->SetUseGravity(true);
}
