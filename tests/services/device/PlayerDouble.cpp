#include "tests/services/device/PlayerDouble.h"

#include "platform/device/JavaBridge.h"

namespace device_test {

namespace {

using engine::JavaKind;
using engine::JavaLongArray;
using engine::JavaValue;
using Arguments = std::span<const JavaValue>;

// Strings are quoted and 64-bit values end in L, so the text shows which overload was called: 50
// as a long reads "50L", as an int "50". Other kinds read "object".
std::string Text(const JavaValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) {
        std::string quoted(1, '"');
        quoted.append(*s).push_back('"');
        return quoted;
    }
    if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
    if (const auto* l = std::get_if<std::int64_t>(&v)) return std::to_string(*l) + "L";
    if (const auto* a = std::get_if<JavaLongArray>(&v)) {
        std::string text = "[";
        for (std::size_t i = 0; i < a->size(); ++i) {
            if (i) text += ',';
            text += std::to_string((*a)[i]);
        }
        return text + "]";
    }
    return "object";
}

// The list is captured by reference and must outlive the function; the name and the result are
// copied.
engine::JavaFunction Recording(std::vector<std::string>& into, std::string name, JavaValue result = {}) {
    return [&into, name, result](Arguments a) {
        std::string call = name + "(";
        for (std::size_t i = 0; i < a.size(); ++i) call += (i ? ", " : "") + Text(a[i]);
        into.push_back(call + ")");
        return result;
    };
}

void Install(BridgeLog& log) {
    auto vibrator = std::make_shared<engine::JavaObject>("test.Vibrator");
    vibrator->Method("vibrate", {}, Recording(log.calls, "vibrate"))
        .Method("vibrate", {JavaKind::Long}, Recording(log.calls, "vibrate"))
        .Method("vibrate", {JavaKind::LongArray, JavaKind::Int}, Recording(log.calls, "vibrate"))
        .Method("cancel", {}, Recording(log.calls, "cancel"));
    auto context = std::make_shared<engine::JavaObject>("test.Context");
    auto activity = std::make_shared<engine::JavaObject>("test.Activity");
    // Any service name is answered with the vibrator; the name asked for is only recorded.
    activity->Method("getSystemService", {JavaKind::String}, Recording(log.lookups, "getSystemService", vibrator))
        .Method("getApplicationContext", {}, [context](Arguments) { return JavaValue(context); });
    auto player = std::make_shared<engine::JavaClass>(std::string(engine::JavaBridge::PlayerClass));
    player->StaticField("currentActivity", activity);
    engine::JavaBridge::Register(player);
}

}  // namespace

BridgeLog& DoublePlayer() {
    static BridgeLog log;
    // A static initializer runs once, so later calls return the same log without registering the
    // class again.
    static const bool installed = (Install(log), true);
    (void)installed;
    return log;
}

}  // namespace device_test
