/*
 * Exposes four argument-free handlers to authored calls: two vibrate for a fixed time, 50 or 200
 * milliseconds, through the shared Vibration class, and two open a scene by name. The scene names
 * are plain strings, so renaming a scene means changing them here too.
 */
#include "services/device/TestVibration.h"

#include "platform/core/Scenes.h"
#include "platform/reflect/Registration.h"
#include "services/device/Vibration.h"

namespace Marlstone::Examples {

DROPSTEP_REFLECT_CLASS(TestVibration, "Marlstone.Examples.TestVibration", engine::Component) {
    type.Method<&TestVibration::Do>("Do")
        .Method<&TestVibration::DoStrong>("DoStrong")
        .Method<&TestVibration::OpenIntegrationScene>("OpenIntegrationScene")
        .Method<&TestVibration::OpenHapticScene>("OpenHapticScene");
}

void TestVibration::Do() { Corvane::Vibration::Vibrate(SHORT_MS); }

void TestVibration::DoStrong() { Corvane::Vibration::Vibrate(STRONG_MS); }

void TestVibration::OpenIntegrationScene() { engine::OpenScene("IntegrationDemoScene"); }

void TestVibration::OpenHapticScene() { engine::OpenScene("HapticFeedback"); }

}  // namespace Marlstone::Examples
