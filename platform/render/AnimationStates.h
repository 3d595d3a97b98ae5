#pragma once
// The authored state machine of an animator: named states, optionally with a timed exit to
// a next state, and transitions taken when a trigger is set.
#include <memory>
#include <string>
#include <vector>

#include "platform/reflect/Registration.h"
#include "platform/render/AnimationStateHook.h"

namespace engine {

struct AnimationState {
    std::string name;
    float length = 0;  // seconds; with a `next` state, the state leaves for it after this time
    std::string next;  // empty: the state holds until a transition leaves it
    std::vector<std::shared_ptr<AnimationStateHook>> behaviours;
    friend bool operator==(const AnimationState&, const AnimationState&) = default;
};
DROPSTEP_DECLARE_TYPE(AnimationState);

struct AnimationTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::string trigger;  // consumed when the transition is taken
    friend bool operator==(const AnimationTransition&, const AnimationTransition&) = default;
};
DROPSTEP_DECLARE_TYPE(AnimationTransition);

}  // namespace engine
