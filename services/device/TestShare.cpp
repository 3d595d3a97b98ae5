/*
 * Gives authored calls a way to try sharing: it looks up the SetupShare component at each click,
 * so one loaded later is still found, and passes it fixed strings.
 */
#include "services/device/TestShare.h"

#include "platform/core/Log.h"
#include "platform/reflect/Registration.h"
#include "services/device/SetupShare.h"

namespace Marlstone::Examples {

DROPSTEP_REFLECT_CLASS(TestShare, "Marlstone.Examples.TestShare", engine::Component) {
    type.Method<&TestShare::Share>("Share");
}

void TestShare::Share() {
    const engine::Ref<SetupShare> share = SetupShare::Instance();
    if (!share) {
        engine::Log::Error("TestShare: no SetupShare in the loaded scenes");
        return;
    }
    share->ShareText("Text for share", "Share Subject");
}

}  // namespace Marlstone::Examples
