/*
 * Registers the state behaviour type with reflection, listing no members.
 */
#include "platform/render/StateMachineBehaviour.h"

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(StateMachineBehaviour, "Engine.StateMachineBehaviour", Object) {}

}  // namespace engine
