#pragma once
// Code attached to a state of an animator: told when the state is entered and left.
// Behaviours are plain objects owned by the state they are attached to.
#include <string>

#include "platform/reflect/Object.h"

namespace engine {

class AnimationController;

// The state being entered or left.
struct AnimatorStateInfo {
    std::string name;
    float length = 0;          // seconds; 0 for a state without a timed exit
    float normalizedTime = 0;  // time spent in the state, in lengths (0 when length is 0)
};

class AnimationStateHook : public Object {
    DROPSTEP_OBJECT(AnimationStateHook)
public:
    virtual void OnStateEnter(AnimationController& animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
    virtual void OnStateExit(AnimationController& animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
};

}  // namespace engine
