/*
 * Keeps the owning scene object alive across scene loads from the component's creation on.
 */
#include "gameplay/StayLoaded.h"

#include "platform/core/Objects.h"
#include "platform/reflect/Registration.h"

namespace Corvane {

DROPSTEP_REFLECT_CLASS(StayLoaded, "Corvane.StayLoaded", engine::Component) {}

void StayLoaded::OnCreate() { engine::KeepAlive(Owner()); }

}  // namespace Corvane
