#pragma once
// Pointer input, sampled once per frame. The backend and tests feed presses through the same
// queue; the frame's sample makes them visible as "pressed this frame".
#include "platform/reflect/Math.h"

namespace engine {

class InputState {
public:
    // Feeding side (backend, tests, bots): a press of the primary pointer at a screen point.
    void QueuePrimaryPress(Vector2 screenPoint = {});
    void QueuePrimaryRelease();
    void SetPointerPosition(Vector2 screenPoint) { queuedPosition_ = screenPoint; }

    // Frame loop side.
    void Sample();

    bool PrimaryPressedThisFrame() const { return pressedThisFrame_; }
    bool PrimaryReleasedThisFrame() const { return releasedThisFrame_; }
    bool PrimaryHeld() const { return held_; }
    Vector2 PointerPosition() const { return position_; }

private:
    int queuedPresses_ = 0;
    int queuedReleases_ = 0;
    Vector2 queuedPosition_;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool held_ = false;
    Vector2 position_;
};

class Input {
public:
    // Whether a press of the primary pointer began this frame.
    static bool GetPrimaryPressDown();
    static bool GetPrimaryPressUp();
    static bool GetPrimaryHeld();
    static Vector2 PointerPosition();
};

}  // namespace engine
