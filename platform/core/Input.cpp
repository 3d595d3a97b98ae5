/*
 * Turns queued presses and releases into per-frame flags. The queue methods only count, Sample
 * moves at most one event into the visible state, and the static Input functions read that state
 * from the current engine.
 */
#include "platform/core/Input.h"

#include "platform/core/Engine.h"

namespace engine {

void InputState::QueuePrimaryPress(Vector2 screenPoint) {
    ++queuedPresses_;
    queuedPosition_ = screenPoint;
}

void InputState::QueuePrimaryRelease() { ++queuedReleases_; }

void InputState::Sample() {
    // One press becomes visible per frame, so two quick taps are two frames' presses.
    pressedThisFrame_ = queuedPresses_ > 0;
    if (pressedThisFrame_) {
        --queuedPresses_;
        held_ = true;
    }
    // A release waits while a press is shown: with one of each queued, the first sample shows the
    // press and the second the release.
    releasedThisFrame_ = !pressedThisFrame_ && queuedReleases_ > 0;
    if (releasedThisFrame_) {
        --queuedReleases_;
        held_ = false;
    }
    position_ = queuedPosition_;
}

bool Input::GetPrimaryPressDown() { return Engine::Current().Input().PrimaryPressedThisFrame(); }
bool Input::GetPrimaryPressUp() { return Engine::Current().Input().PrimaryReleasedThisFrame(); }
bool Input::GetPrimaryHeld() { return Engine::Current().Input().PrimaryHeld(); }
Vector2 Input::PointerPosition() { return Engine::Current().Input().PointerPosition(); }

}  // namespace engine
