// Vibration through the bridge: the handles are set once, and each operation is one call on
// the vibrator with the expected arguments. The player class is replaced for the whole
// program by a double, since the handles are kept for the process.
#include <gtest/gtest.h>

#include "platform/core/Scenes.h"
#include "platform/device/JavaBridge.h"
#include "services/device/TestVibration.h"
#include "services/device/Vibration.h"
#include "services/device/VibrationProcessor.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::JavaKind;
using engine::JavaLongArray;
using engine::JavaValue;
using Arguments = std::span<const JavaValue>;

// Every call the double's objects receive: "Class.method(arguments)".
struct BridgeLog {
    std::vector<std::string> calls;
    static std::string Text(const JavaValue& v) {
        if (const auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
        if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
        if (const auto* l = std::get_if<std::int64_t>(&v)) return std::to_string(*l) + "L";
        if (const auto* a = std::get_if<JavaLongArray>(&v)) {
            std::string text = "[";
            for (std::size_t i = 0; i < a->size(); ++i) text += (i ? "," : "") + std::to_string((*a)[i]);
            return text + "]";
        }
        return "object";
    }
    engine::JavaFunction Recording(std::string name, JavaValue result = {}) {
        return [this, name, result](Arguments a) {
            std::string call = name + "(";
            for (std::size_t i = 0; i < a.size(); ++i) call += (i ? ", " : "") + Text(a[i]);
            calls.push_back(call + ")");
            return result;
        };
    }
};

BridgeLog& DoublePlayer() {
    static BridgeLog log;
    static const bool installed = [] {
        auto vibrator = std::make_shared<engine::JavaObject>("test.Vibrator");
        vibrator->Method("vibrate", {}, log.Recording("vibrate"))
            .Method("vibrate", {JavaKind::Long}, log.Recording("vibrate"))
            .Method("vibrate", {JavaKind::LongArray, JavaKind::Int}, log.Recording("vibrate"))
            .Method("cancel", {}, log.Recording("cancel"));
        auto activity = std::make_shared<engine::JavaObject>("test.Activity");
        activity->Method("getSystemService", {JavaKind::String}, log.Recording("getSystemService", vibrator));
        auto player = std::make_shared<engine::JavaClass>(std::string(engine::JavaBridge::PlayerClass));
        player->StaticField("currentActivity", activity);
        engine::JavaBridge::Register(player);
        return true;
    }();
    (void)installed;
    return log;
}

class VibrationTest : public testing_support::EngineTest {
protected:
    VibrationTest() { log_ = &DoublePlayer(); }
    // The vibrator calls since the set-up, which the first use of the process made.
    std::vector<std::string> VibratorCalls() const {
        std::vector<std::string> calls;
        for (const auto& call : log_->calls)
            if (!call.starts_with("getSystemService")) calls.push_back(call);
        return calls;
    }
    void Forget() {
        std::erase_if(log_->calls, [](const auto& c) { return !c.starts_with("getSystemService"); });
    }
    BridgeLog* log_;
};

TEST_F(VibrationTest, EachOperationIsOneVibratorCallWithItsArguments) {
    Forget();
    Corvane::Vibration::Vibrate();
    Corvane::Vibration::Vibrate(std::int64_t{120});
    Corvane::Vibration::Vibrate(JavaLongArray{0, 50, 100, 50}, -1);
    Corvane::Vibration::Cancel();
    EXPECT_TRUE(Corvane::Vibration::HasVibrator());
    EXPECT_EQ(VibratorCalls(),
              (std::vector<std::string>{"vibrate()", "vibrate(120L)", "vibrate([0,50,100,50], -1)", "cancel()"}));
    EXPECT_EQ(std::count(log_->calls.begin(), log_->calls.end(), "getSystemService(\"vibrator\")"), 1)
        << "the vibrator is looked up once";
}

TEST_F(VibrationTest, TheButtonsAndTheProcessorVibrateShortOrStrong) {
    Forget();
    auto buttons = MakeObject("Buttons")->Add<Marlstone::Examples::TestVibration>();
    buttons->Do();
    buttons->DoStrong();
    Corvane::VibrationProcessor().Shot();
    EXPECT_EQ(VibratorCalls(), (std::vector<std::string>{"vibrate(50L)", "vibrate(200L)", "vibrate(50L)"}));
}

TEST_F(VibrationTest, TheHapticSceneButtonOpensTheShippedScene) {
    MakeObject("Buttons")->Add<Marlstone::Examples::TestVibration>()->OpenHapticScene();
    StepFrames(2);
    EXPECT_EQ(engine::ActiveSceneName(), "HapticFeedback");
    EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty());
}

}  // namespace
