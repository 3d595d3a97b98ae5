// Vibration through the bridge: the handles are set once, and each operation is one call on
// the vibrator with the expected arguments.
#include <gtest/gtest.h>

#include "platform/device/JavaBridge.h"
#include "services/device/TestVibration.h"
#include "services/device/Vibration.h"
#include "services/device/VibrationProcessor.h"
#include "tests/services/device/PlayerDouble.h"
#include "tests/support/EngineFixture.h"

namespace {

using device_test::BridgeLog;
using device_test::DoublePlayer;
using engine::JavaLongArray;

class VibrationTest : public testing_support::EngineTest {
protected:
    // The log outlives each test, so earlier calls are dropped here. The lookups are kept on
    // purpose: they show what happened over the whole process.
    VibrationTest() { bridge.calls.clear(); }
    BridgeLog& bridge = DoublePlayer();
};

TEST_F(VibrationTest, EachOperationIsOneVibratorCallWithItsArguments) {
    Corvane::Vibration::Vibrate();
    Corvane::Vibration::Vibrate(std::int64_t{120});
    Corvane::Vibration::Vibrate(JavaLongArray{0, 50, 100, 50}, -1);
    Corvane::Vibration::Cancel();
    // Asking for the vibrator adds no entry to the calls compared below.
    EXPECT_TRUE(Corvane::Vibration::HasVibrator());
    EXPECT_EQ(bridge.calls,
              (std::vector<std::string>{"vibrate()", "vibrate(120L)", "vibrate([0,50,100,50], -1)", "cancel()"}));
    // Holds whichever test vibrated first, since the handle is kept for the process and this list
    // is not cleared.
    EXPECT_EQ(bridge.lookups, std::vector<std::string>{"getSystemService(\"vibrator\")"})
        << "the vibrator is looked up once";
}

// The button's short vibration and the processor's shot both last 50 ms, the strong one 200 ms;
// each passes a long, hence the L.
TEST_F(VibrationTest, TheButtonsAndTheProcessorVibrateShortOrStrong) {
    auto buttons = MakeObject("Buttons")->Add<Marlstone::Examples::TestVibration>();
    buttons->Do();
    buttons->DoStrong();
    Corvane::VibrationProcessor().Shot();
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{"vibrate(50L)", "vibrate(200L)", "vibrate(50L)"}));
}

}  // namespace
