/*
 * Registers the animator's state and transition records with reflection; the states' behaviours
 * are registered as a field like the rest, so they belong to the authored data.
 */
#include "platform/render/AnimatorStates.h"

namespace engine {

DROPSTEP_REFLECT_RECORD(AnimatorState, "Engine.AnimatorState") {
    type.Field<&AnimatorState::name>("name")
        .Field<&AnimatorState::length>("length")
        .Field<&AnimatorState::next>("next")
        .Field<&AnimatorState::behaviours>("behaviours");
}

DROPSTEP_REFLECT_RECORD(AnimatorTransition, "Engine.AnimatorTransition") {
    type.Field<&AnimatorTransition::from>("from")
        .Field<&AnimatorTransition::to>("to")
        .Field<&AnimatorTransition::trigger>("trigger");
}

}  // namespace engine
