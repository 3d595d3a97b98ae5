/*
 * Lets authored calls trigger one fixed vibration of 50 milliseconds through the shared Vibration
 * class.
 */
#include "services/device/VibrationProcessor.h"

#include "platform/reflect/Registration.h"
#include "services/device/Vibration.h"

namespace Corvane {

DROPSTEP_REFLECT_CLASS(VibrationProcessor, "Corvane.VibrationProcessor", engine::EngineObject) {
    type.Method<&VibrationProcessor::Shot>("Shot");
}

void VibrationProcessor::Shot() { Vibration::Vibrate(SHOT_MS); }

}  // namespace Corvane
