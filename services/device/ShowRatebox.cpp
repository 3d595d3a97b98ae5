/*
 * Forwards an authored call, such as a button click, to the platform's shared rate prompt and
 * keeps no state.
 */
#include "services/device/ShowRatebox.h"

#include "platform/device/RatePrompt.h"
#include "platform/reflect/Registration.h"

namespace Marlstone::Examples {

DROPSTEP_REFLECT_CLASS(ShowRatebox, "Marlstone.Examples.ShowRatebox", engine::Component) {
    type.Method<&ShowRatebox::Show>("Show");
}

void ShowRatebox::Show() { engine::RatePrompt::Instance().Show(); }

}  // namespace Marlstone::Examples
