// The template's screens played headless through the shipped scene files: the loading screen
// waits for the ads, the buttons are pressed through the UI, the desktop SDKs play the ads
// out, and the analytics files hold what was reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/audio/Audio.h"
#include "platform/core/Objects.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/AnalyticsFiles.h"
#include "platform/sdk/DesktopLumen.h"
#include "platform/sdk/DesktopPulse.h"
#include "platform/sdk/DesktopTally.h"
#include "platform/sdk/PulseRecorder.h"
#include "platform/time/TimeServices.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"
#include "services/ads/LumenAdsManager.h"
#include "services/ads/pacing/AdButtonScript.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::LogLevel;
using Json = nlohmann::ordered_json;
constexpr double kFrame = 1.0 / 60;

std::vector<Json> ReadLines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

class IntegrationSceneTest : public testing_support::EngineTest {
protected:
    IntegrationSceneTest() {
        engine::Network::SetOverride(engine::NetworkReachability::Reachable);
        std::filesystem::remove_all(data);
        engine::LumenNetwork network;
        network.latency = 0.5f;
        network.adSeconds = 2;
        network.outcome = engine::AdOutcome::watched;
        lumen = std::make_shared<engine::DesktopLumen>(network);
        engine::Lumen::SetInstance(lumen);
        engine::Tally::SetInstance(std::make_shared<engine::DesktopTally>(engine::AnalyticsFiles::Tally(data), "s"));
        engine::Pulse::SetInstance(std::make_shared<engine::DesktopPulse>(engine::AnalyticsFiles::Pulse(data), "s"));
    }
    ~IntegrationSceneTest() override {
        engine.reset();
        engine::Lumen::SetInstance(nullptr);
        engine::Tally::SetInstance(nullptr);
        engine::Pulse::SetInstance(nullptr);
        engine::Network::SetOverride(std::nullopt);
    }
    void Seconds(double seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
    // A press and release at the centre of the named object's rectangle.
    void Press(const char* name) {
        auto object = engine::FindNamedInScenes(name);
        ASSERT_TRUE(object) << name;
        const engine::Rect rect = object->Find<engine::LayoutRect>()->ScreenRect();
        const engine::Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
        engine->Input().SetPointerPosition(centre);
        engine->Input().QueuePrimaryPress(centre);
        StepFrames(1, kFrame);
        engine->Input().QueuePrimaryRelease();
        StepFrames(1, kFrame);
    }
    engine::Color StatusColour(const char* name) const {
        return engine::FindNamedInScenes(name)->Find<engine::Text>()->GetColor();
    }

    // One folder per test: CTest runs the tests of this program side by side.
    const std::filesystem::path data = std::filesystem::path(DROPSTEP_TEST_BINARY_DIR) / "integration-data" /
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
    engine::ScopedPrefs prefs;
    std::shared_ptr<engine::ManualWallClock> wallClock =
        std::make_shared<engine::ManualWallClock>(engine::DateTime(2026, 12, 24, 9, 0, 0, engine::DateTimeKind::Utc));
    engine::ScopedWallClock clockGuard{wallClock};
    std::shared_ptr<engine::DesktopLumen> lumen;
};

TEST_F(IntegrationSceneTest, ButtonsShowAdsAndTheAnalyticsFilesRecordThem) {
    engine->Scenes().Open("TemplateLoadingScene");
    Seconds(1.5);  // the minimum showing time, then the load; the ads are half a second away
    EXPECT_EQ(engine::ActiveSceneName(), "IntegrationDemoScene");
    ASSERT_TRUE(engine::FindNamedInScenes("LoadingScreen"));
    Seconds(1.5);  // both ads ready: the loading screen fades and goes
    EXPECT_FALSE(engine::FindNamedInScenes("LoadingScreen"));
    using Marlstone::Examples::IS::AdButtonScript;
    EXPECT_EQ(StatusColour("ShowInterstitialText"), AdButtonScript::kReady);
    EXPECT_EQ(StatusColour("ShowRewardedVideoText"), AdButtonScript::kReady);

    Press("ShowInterstitial");  // the first press of an installation arms the pause
    EXPECT_FALSE(lumen->IsShowingAd());
    wallClock->Advance(engine::TimeSpan::FromSeconds(2));
    Press("ShowInterstitial");
    EXPECT_TRUE(lumen->IsShowingAd());
    EXPECT_EQ(engine::Audio::MasterVolume(), 0);
    Seconds(2.5);
    EXPECT_FALSE(lumen->IsShowingAd());
    EXPECT_EQ(engine::Audio::MasterVolume(), 1);
    EXPECT_TRUE(Logged(LogLevel::Info, "Inter AdvWatch: watched isWatched = True isClicked = False"));

    Press("ShowRewardedVideo");
    EXPECT_TRUE(lumen->IsShowingAd());
    Seconds(2.5);
    EXPECT_TRUE(Logged(LogLevel::Info, "REWARD SUCCESS False"));
    EXPECT_EQ(engine::Audio::MasterVolume(), 1);

    Press("ShowDebugger");
    EXPECT_TRUE(lumen->DebuggerOverlay());
    engine->Quit();  // what Tally still buffers is written at quit

    const auto tally = ReadLines(engine::AnalyticsFiles::Tally(data));
    ASSERT_EQ(tally.size(), 1u);
    EXPECT_EQ(tally[0]["name"], "video_ads_watch");
    EXPECT_EQ(tally[0]["parameters"].dump(), R"({"ad_type":"interstitial","placement":"victory","result":"watched"})");
    EXPECT_EQ(tally[0]["time"], "2026-12-24T09:00:02.0000000Z");
    const auto pulse = ReadLines(engine::AnalyticsFiles::Pulse(data));
    ASSERT_EQ(pulse.size(), 1u);
    EXPECT_EQ(pulse[0]["name"], "ad_interstitial");
}

}  // namespace

namespace {

TEST_F(IntegrationSceneTest, TheGamesLoadingSceneHandsOverToTheGameplayWithItsServices) {
    auto pulse = engine::PulseRecorder::Install();
    engine->Scenes().Open("LoadingScene");
    Seconds(2);
    EXPECT_EQ(engine::ActiveSceneName(), "GameplayScene");
    EXPECT_FALSE(engine::FindNamedInScenes("LoadingScreen"));
    ASSERT_EQ(pulse->EventNames(), (std::vector<std::string>{"Start App"}));
    EXPECT_TRUE(pulse->Events()[0].initialized);  // SetupPulse ran at the loading scene's first frame
    LumenAdsManager* ads = LumenAdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(engine::IsKeptAlive(ads->Owner()));
    EXPECT_TRUE(lumen->IsInitialized());
    EXPECT_TRUE(ads->IsInterstitialAvailable());
}

}  // namespace

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The ads and the device groups share one portrait screen: every element under the canvas
// lies inside it and none covers another, so each button can be pressed.
TEST_F(IntegrationSceneTest, TheAdsAndDeviceGroupsShareOnePortraitScreenWithoutOverlap) {
    engine->Scenes().Open("IntegrationDemoScene");
    StepFrames(1, kFrame);
    const auto canvas = engine::FindNamedInScenes("IntegrationCanvas");
    ASSERT_TRUE(canvas);
    const engine::Vector2 screen = engine::Canvas::ScreenSize();
    std::vector<std::pair<std::string, engine::Rect>> placed;
    for (const auto& child : canvas->Children()) {
        const engine::Rect rect = child->Find<engine::LayoutRect>()->ScreenRect();
        EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= screen.x && rect.y + rect.height <= screen.y)
            << child->Name() << " leaves the screen";
        for (const auto& [name, other] : placed)
            EXPECT_FALSE(Overlap(rect, other)) << child->Name() << " covers " << name;
        placed.emplace_back(child->Name(), rect);
    }
    for (const char* name : {"ShowInterstitial", "ShowRewardedVideo", "BannerToggle", "Share", "Rate", "Vibrate",
                             "Haptics", "Notifications", "Facts", "AdvertisingId"})
        EXPECT_TRUE(std::ranges::any_of(placed, [&](const auto& p) { return p.first == name; })) << name;
}

}  // namespace
