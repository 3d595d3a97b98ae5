/*
 * Sets the SDK's logging first, then checks the key and initialises with it, so an empty key
 * throws before Initialize is reached.
 */
#include "services/analytics/SetupPulse.h"

#include "platform/core/Errors.h"
#include "platform/reflect/Registration.h"
#include "platform/sdk/Pulse.h"

namespace Marlstone::Examples {

DROPSTEP_REFLECT_CLASS(SetupPulse, "Marlstone.Examples.SetupPulse", engine::Component) {
    type.Field<&SetupPulse::PULSE_ANDROID_KEY>("PULSE_ANDROID_KEY");
}

void SetupPulse::OnFirstFrame() {
    engine::Pulse& pulse = engine::Pulse::Instance();
    pulse.SetLogEnabled(false);
    if (PULSE_ANDROID_KEY.empty()) throw engine::InvalidOperationError("Pulse android key is empty!");
    pulse.Initialize(PULSE_ANDROID_KEY);
}

}  // namespace Marlstone::Examples
