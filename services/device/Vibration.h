#pragma once
// Vibrates the phone through the Android vibrator service. The three handles are set once,
// when the class is first used: the engine's Java player class, its current activity and the
// activity's "vibrator" system service; every operation afterwards is one call on the
// vibrator. Bridge failures (no vibrator) reach the caller.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>
#include <memory>

#include "platform/device/JavaBridge.h"

namespace Corvane {

class Vibration {
public:
    static void Vibrate();
    static void Vibrate(std::int64_t milliseconds);
    // Waits and vibrations in milliseconds, alternating from a wait; `repeat` is the index to
    // loop from, -1 for once.
    static void Vibrate(const engine::JavaLongArray& pattern, std::int32_t repeat);
    static bool HasVibrator() { return true; }
    static void Cancel();

private:
    struct Handles {
        std::shared_ptr<const engine::JavaClass> brindlePlayer;
        engine::JavaObjectRef currentActivity;
        engine::JavaObjectRef vibrator;
    };
    static const Handles& Set();
    static const engine::JavaObject& Vibrator();
};

}  // namespace Corvane
