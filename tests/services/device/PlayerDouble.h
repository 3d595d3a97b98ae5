#pragma once
// A double of the engine's Java player class, installed for the whole test program once
// asked for (Vibration keeps its bridge handles for the process): its activity hands out a
// recording vibrator and an application context.
#include <string>
#include <vector>

namespace device_test {

// Calls as "method(arguments)": the vibrator's ("vibrate(50L)") and the activity's service
// lookups ("getSystemService(\"vibrator\")").
struct BridgeLog {
    std::vector<std::string> calls;
    std::vector<std::string> lookups;
};

// Installs the double on first use.
BridgeLog& DoublePlayer();

}  // namespace device_test
