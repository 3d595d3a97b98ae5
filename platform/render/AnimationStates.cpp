/*
 * Registers the authored state and transition records with reflection, pairing each member with a
 * string name, so renaming a member in C++ leaves the name it is registered under unchanged.
 */
#include "platform/render/AnimationStates.h"

namespace engine {

DROPSTEP_REFLECT_RECORD(AnimationState, "Dropstep.AnimationState") {
    type.Field<&AnimationState::name>("name")
        .Field<&AnimationState::length>("length")
        .Field<&AnimationState::next>("next")
        .Field<&AnimationState::behaviours>("behaviours");
}

DROPSTEP_REFLECT_RECORD(AnimationTransition, "Dropstep.AnimationTransition") {
    type.Field<&AnimationTransition::from>("from")
        .Field<&AnimationTransition::to>("to")
        .Field<&AnimationTransition::trigger>("trigger");
}

}  // namespace engine
