/*
 * Reaches the Android vibrator service over the Java bridge. Each operation goes through Vibrator,
 * which makes Set look up the handles on first use and then checks the service handle before the
 * call.
 */
#include "services/device/Vibration.h"

namespace Corvane {

using engine::JavaObjectRef;

const Vibration::Handles& Vibration::Set() {
    // The order matters, as each handle is obtained from the one before. If a lookup throws, the
    // static stays uninitialised and the next call tries again.
    static const Handles handles = [] {
        Handles made;
        made.brindlePlayer = engine::JavaBridge::FindClass(engine::JavaBridge::PlayerClass);
        made.currentActivity = made.brindlePlayer->GetStatic<JavaObjectRef>("currentActivity");
        made.vibrator = engine::Deref(made.currentActivity, made.brindlePlayer->Name(), "currentActivity")
                            .Call<JavaObjectRef>("getSystemService", std::string("vibrator"));
        return made;
    }();
    return handles;
}

const engine::JavaObject& Vibration::Vibrator() {
    const Handles& handles = Set();
    // The class and method names passed along describe where the handle came from, for the error
    // raised when it is null.
    return engine::Deref(handles.vibrator, handles.currentActivity->ClassName(), "getSystemService");
}

void Vibration::Vibrate() { Vibrator().Call<void>("vibrate"); }

void Vibration::Vibrate(std::int64_t milliseconds) { Vibrator().Call<void>("vibrate", milliseconds); }

void Vibration::Vibrate(const engine::JavaLongArray& pattern, std::int32_t repeat) {
    Vibrator().Call<void>("vibrate", pattern, repeat);
}

void Vibration::Cancel() { Vibrator().Call<void>("cancel"); }

}  // namespace Corvane
