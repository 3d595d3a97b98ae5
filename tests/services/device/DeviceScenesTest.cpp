// The device buttons of the integration screen and the haptics scene played headless: every
// button's authored calls reach their service, and the labels fill with the device facts and
// the advertising identifier.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Objects.h"
#include "platform/core/Scenes.h"
#include "platform/device/AdvertisingId.h"
#include "platform/device/InstallationIds.h"
#include "platform/device/LocalNotificationPlugin.h"
#include "platform/device/RatePrompt.h"
#include "platform/device/ShareSheet.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/TimeServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/services/device/PlayerDouble.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::LogLevel;

// Recorders stand in for the share sheet, the rate prompt and the notification plugin, while
// vibration goes to the bridge log shared by the whole process. The recorders are kept as members
// so that a test can read what a button caused after the click.
class DeviceScenesTest : public testing_support::EngineTest {
protected:
    DeviceScenesTest() {
        bridge = &device_test::DoublePlayer();
        share = engine::ShareSheet::Install<engine::ShareRecorder>();
        rate = engine::RatePrompt::Install<engine::RatePromptRecorder>();
        notifications = engine::LocalNotificationPlugin::Install<engine::NotificationRecorder>();
    }
    // The instances are process-wide, so they are emptied here; otherwise the next test would
    // still find this test's recorders.
    ~DeviceScenesTest() override {
        engine::ShareSheet::SetInstance(nullptr);
        engine::RatePrompt::SetInstance(nullptr);
        engine::LocalNotificationPlugin::SetInstance(nullptr);
    }
    // The scene is checked after one frame, which also runs the scene's first-frame work such as
    // scheduling the reminders. A failed ASSERT leaves only this helper, not the calling test.
    void Open(const std::string& scene) {
        engine::OpenScene(scene);
        StepFrames(1);
        ASSERT_EQ(engine::ActiveSceneName(), scene);
    }
    // Searches the roots in order and returns the first match. ASSERT needs a void function, so a
    // missing name is reported with ADD_FAILURE and yields null.
    engine::Ref<engine::SceneObject> Named(const std::string& name) const {
        for (const auto& root : engine->Scenes().ActiveScene().Roots())
            if (auto found = root->FindChild(name)) return found;
        ADD_FAILURE() << "no object named " << name;
        return nullptr;
    }
    // Empties the bridge calls first, so that afterwards they hold just what this click caused.
    // The three recorders are not emptied and add up over several presses.
    void Press(const std::string& button) {
        bridge->calls.clear();
        ASSERT_TRUE(Named(button)->Find<engine::Button>()->Click()) << button;
    }
    std::string LabelOf(const std::string& name) const { return Named(name)->Find<engine::Text>()->GetText(); }

    engine::ScopedPrefs prefs;
    // At 10:00 the 30-minute and 4-hour reminders fall at 10:30 and 14:00, outside the night, so
    // all three reminders are kept. A late hour would change the count of 3 expected below.
    engine::ScopedWallClock clock{
        std::make_shared<engine::ManualWallClock>(engine::DateTime(2026, 6, 1, 10, 0, 0, engine::DateTimeKind::Utc))};
    engine::ScopedLocalZone zone{std::make_shared<engine::FixedOffsetTimeZone>(engine::TimeSpan(), "UTC")};
    device_test::BridgeLog* bridge = nullptr;
    std::shared_ptr<engine::ShareRecorder> share;
    std::shared_ptr<engine::RatePromptRecorder> rate;
    std::shared_ptr<engine::NotificationRecorder> notifications;
};

TEST_F(DeviceScenesTest, TheIntegrationScreensDeviceButtonsReachTheirServices) {
    Open("IntegrationDemoScene");
    EXPECT_EQ(notifications->Scheduled().size(), 3u) << "the first frame schedules the reminders";
    Press("Share");
    ASSERT_EQ(share->Opened().size(), 1u);
    EXPECT_EQ(share->Opened()[0].text, "Text for share \n https://play.example.com/dropstep");
    Press("Rate");
    EXPECT_EQ(rate->Shown(), 1);
    Press("Vibrate");
    EXPECT_EQ(bridge->calls, std::vector<std::string>{"vibrate(50L)"});
    // Drops the calls of the first frame, so that entry 0 below can come only from the button.
    notifications->Clear();
    Press("Notifications");
    ASSERT_FALSE(notifications->Calls().empty());
    EXPECT_TRUE(notifications->Calls()[0].cancelAll);
    for (const auto& e : log->Texts(LogLevel::Error)) ADD_FAILURE() << e;
}

TEST_F(DeviceScenesTest, TheIntegrationScreenShowsTheFactsAndTheAdvertisingId) {
    Open("IntegrationDemoScene");
    const std::string facts = LabelOf("Facts");
    // The label holds the id on its first line and a JSON text after it, so the first line break
    // splits the two.
    const auto lineBreak = facts.find('\n');
    ASSERT_NE(lineBreak, std::string::npos) << facts;
    EXPECT_TRUE(engine::InstallationIds::IsUuid(facts.substr(0, lineBreak))) << "the attribution id first";
    EXPECT_EQ(nlohmann::json::parse(facts.substr(lineBreak + 1)).size(), 16u);
    // The identifier is answered some frames after the request, so the label is read only once
    // that many frames have passed.
    StepFrames(engine::DesktopAdvertisingId::AnswerFrames);
    EXPECT_TRUE(LabelOf("AdvertisingId").starts_with("Advertising ID: ")) << LabelOf("AdvertisingId");
}

TEST_F(DeviceScenesTest, TheHapticButtonsVibrateAndLeadBackToTheIntegrationScreen) {
    Open("IntegrationDemoScene");
    Press("Haptics");
    StepFrames(1);
    ASSERT_EQ(engine::ActiveSceneName(), "HapticFeedback");
    // Vibrate and Shot give the same 50 ms call; the trace names the button when one of them
    // fails.
    const std::pair<const char*, const char*> buttons[] = {
        {"Vibrate", "vibrate(50L)"}, {"VibrateStrong", "vibrate(200L)"}, {"Shot", "vibrate(50L)"}};
    for (const auto& [button, call] : buttons) {
        SCOPED_TRACE(button);
        Press(button);
        EXPECT_EQ(bridge->calls, std::vector<std::string>{call});
    }
    Press("Back");
    // A scene change asked for by a button is visible after the next frame, as on the way in.
    StepFrames(1);
    EXPECT_EQ(engine::ActiveSceneName(), "IntegrationDemoScene");
    EXPECT_TRUE(Named("Share")) << "the way back leads to the device buttons";
    EXPECT_TRUE(log->Texts(LogLevel::Error).empty());
}

}  // namespace
