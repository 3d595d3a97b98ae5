/*
 * Registers the state hook type with reflection, listing no members.
 */
#include "platform/render/AnimationStateHook.h"

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(AnimationStateHook, "Dropstep.AnimationStateHook", Object) {}

}  // namespace engine
