#include "platform/sdk/DesktopLumen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/core/Objects.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "tests/platform/sdk/SdkFiles.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::AdFormat;
using engine::AdOutcome;
using engine::DesktopLumen;
using engine::Lumen;

// Sixty frames a second; Seconds turns durations into whole numbers of these steps.
constexpr double kFrame = 1.0 / 60;

class DesktopLumenTest : public testing_support::EngineTest {
protected:
    // Reachability is forced so that loads do not depend on the network of the machine running the
    // tests. The destructor hands the decision back.
    DesktopLumenTest() { engine::Network::SetOverride(engine::NetworkReachability::Reachable); }
    ~DesktopLumenTest() override {
        Lumen::SetInstance(nullptr);
        engine::Network::SetOverride(std::nullopt);
    }

    // Latency and ad length are overwritten whatever the caller set: a load takes 1 second and an
    // ad 2. Other settings, such as fill rate and outcome, are kept. The raw pointer in sdk relies
    // on Lumen owning the instance, so it must not be used after the instance is replaced or
    // cleared; calling Install again renews it.
    DesktopLumen& Install(engine::LumenNetwork network) {
        network.latency = 1;
        network.adSeconds = 2;
        auto ads = std::make_shared<DesktopLumen>(network);
        Lumen::SetInstance(ads);
        sdk = ads.get();
        Listen();
        return *ads;
    }
    // Records every event by name, in the order raised.
    void Listen() {
        const auto key = engine::HandlerKey::Token(this, "events");
        // Builds a handler that remembers only the pointer to the name, which is fine for string
        // literals but not for temporary text.
        auto note = [this](const char* name) { return [this, name](const std::string&) { events.push_back(name); }; };
        // The same with the error code appended, for instance "interstitial load failed 204".
        auto noteCode = [this](const char* name) {
            return [this, name](const std::string&, std::int32_t code) {
                events.push_back(std::string(name) + " " + std::to_string(code));
            };
        };
        sdk->OnInterstitialLoaded.Add(key, note("interstitial loaded"));
        sdk->OnInterstitialLoadFailed.Add(key, noteCode("interstitial load failed"));
        sdk->OnInterstitialDisplayed.Add(key, note("interstitial displayed"));
        sdk->OnInterstitialClicked.Add(key, note("interstitial clicked"));
        sdk->OnInterstitialHidden.Add(key, note("interstitial hidden"));
        sdk->OnRewardedAdLoaded.Add(key, note("rewarded loaded"));
        sdk->OnRewardedAdDisplayed.Add(key, note("rewarded displayed"));
        sdk->OnRewardedAdClicked.Add(key, note("rewarded clicked"));
        sdk->OnRewardedAdHidden.Add(key, note("rewarded hidden"));
        sdk->OnRewardedAdDisplayFailed.Add(key, noteCode("rewarded display failed"));
        sdk->OnRewardedAdReceivedReward.Add(key, [this](const std::string&, const engine::AdReward& reward) {
            events.push_back("reward " + reward.label + " " + std::to_string(reward.amount));
        });
        sdk->OnBannerAdLoadFailed.Add(key, noteCode("banner load failed"));
    }
    // Adding 0.5 rounds to the nearest frame, so a quotient that lands slightly below a whole
    // number does not lose one: 1.1 seconds gives 66 frames, 0.9 gives 54.
    void Seconds(double seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
    // Needs Install first. It waits just past the 1 second latency, then drops the "rewarded
    // loaded" event so that tests see only what follows.
    void LoadReward() {
        sdk->LoadRewardedAd("r");
        Seconds(1.1);
        events.clear();
    }
    // Call this only while an ad overlay exists. An unknown name yields an empty reference.
    engine::Ref<engine::Button> ButtonNamed(const std::string& name) const {
        for (auto& button : sdk->AdOverlay()->FindAllBelow<engine::Button>())
            if (button->Name() == name) return button;
        return nullptr;
    }

    DesktopLumen* sdk = nullptr;
    std::vector<std::string> events;
};

TEST_F(DesktopLumenTest, LoadsAnswerAfterTheLatencyAtTheFillRateWhileReachable) {
    const struct {
        const char* what;
        float fillRate;
        bool reachable;
        std::string expected;
    } cases[] = {
        {"filled", 1, true, "interstitial loaded"},
        {"not filled", 0, true, "interstitial load failed 204"},
        {"offline", 1, false, "interstitial load failed -1009"},
    };
    for (const auto& c : cases) {
        engine::LumenNetwork network;
        network.fillRate = c.fillRate;
        // Every case starts with a new SDK, so ads loaded in the case before do not count as
        // ready.
        Install(network);
        engine::Network::SetOverride(c.reachable ? engine::NetworkReachability::Reachable
                                                 : engine::NetworkReachability::NotReachable);
        events.clear();
        sdk->LoadInterstitial("i");
        // 54 frames stay short of the 1 second latency; the 12 frames after that pass it.
        Seconds(0.9);
        EXPECT_TRUE(events.empty()) << c.what;
        Seconds(0.2);
        EXPECT_EQ(events, (std::vector<std::string>{c.expected})) << c.what;
        EXPECT_EQ(sdk->IsInterstitialReady("i"), c.expected == "interstitial loaded") << c.what;
    }
}

TEST_F(DesktopLumenTest, EventsArriveInTheFrameLoopNeverInsideTheCall) {
    Install({});
    LoadReward();
    sdk->ShowRewardedAd("r");
    // The call itself raises nothing, which lets callers finish their own work before a handler
    // runs.
    EXPECT_TRUE(events.empty());
    StepFrames(1, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded displayed"}));
    sdk->ShowRewardedAd("r");  // already showing: a display failure, also delivered later
    EXPECT_EQ(events.size(), 1u);
    StepFrames(1, kFrame);
    EXPECT_EQ(events.back(), "rewarded display failed -23");
}

TEST_F(DesktopLumenTest, ScriptedOutcomesPlayARewardedAdOut) {
    const struct {
        AdOutcome outcome;
        std::vector<std::string> expected;
    } cases[] = {
        {AdOutcome::watched, {"rewarded displayed", "reward coins 10", "rewarded hidden"}},
        {AdOutcome::clicked, {"rewarded displayed", "rewarded clicked", "reward coins 10", "rewarded hidden"}},
        {AdOutcome::closed_early, {"rewarded displayed", "rewarded hidden"}},
        {AdOutcome::failed_to_display, {"rewarded display failed -5602"}},
    };
    for (const auto& c : cases) {
        engine::LumenNetwork network;
        network.outcome = c.outcome;
        Install(network);
        LoadReward();
        sdk->ShowRewardedAd("r");
        // Three seconds outlast the 2 second ad, so each scripted outcome has run to its end
        // without any click from the test.
        Seconds(3);
        EXPECT_EQ(events, c.expected) << static_cast<int>(c.outcome);
        // Checked for the display failure too: a failed show must leave neither the showing state
        // nor an overlay behind.
        EXPECT_FALSE(sdk->IsShowingAd());
        EXPECT_FALSE(engine::FindNamedInScenes("Lumen Ad"));
    }
}

TEST_F(DesktopLumenTest, AShownAdIsAnOverlayWhoseCardAndCloseButtonWork) {
    Install({});  // interactive
    LoadReward();
    sdk->ShowRewardedAd("r");
    // The overlay is there as soon as the show call returns, although the displayed event waits
    // for the next frame.
    ASSERT_TRUE(sdk->AdOverlay());
    auto canvas = sdk->AdOverlay()->Find<engine::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_GT(canvas->SortingOrder(), 0);
    // The ad has to outlive a scene change made while it is on screen.
    EXPECT_TRUE(engine::IsKeptAlive(*sdk->AdOverlay()));
    StepFrames(1, kFrame);
    ButtonNamed("Card")->Click();
    StepFrames(1, kFrame);
    EXPECT_EQ(events.back(), "rewarded clicked");
    // Only a little over 1 of the 2 seconds has passed, so closing now brings the hidden event and
    // no reward.
    Seconds(1);  // not yet at the end of the countdown
    ButtonNamed("Close")->Click();
    StepFrames(1, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded displayed", "rewarded clicked", "rewarded hidden"}));
    EXPECT_FALSE(sdk->AdOverlay());

    // Watched to the end, the person closes it after the reward.
    LoadReward();
    sdk->ShowRewardedAd("r");
    Seconds(2.5);
    // After 2.5 seconds the countdown is over, yet an interactive ad stays up until it is closed.
    // The reward does not depend on how long it is left open.
    EXPECT_TRUE(sdk->IsShowingAd());
    sdk->CloseAd();
    StepFrames(1, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded displayed", "reward coins 10", "rewarded hidden"}));
}

TEST_F(DesktopLumenTest, BannerStripAndDebuggerOverlay) {
    Install({});
    sdk->CreateBanner("b", engine::BannerPosition::BottomCenter);
    sdk->ShowBanner("b");
    // Showing a banner that is still loading is remembered: the strip appears by itself once the
    // latency has passed, without a second call.
    EXPECT_FALSE(sdk->BannerStrip("b"));
    Seconds(1.1);
    ASSERT_TRUE(sdk->BannerStrip("b"));
    sdk->HideBanner("b");
    EXPECT_FALSE(sdk->BannerStrip("b"));
    EXPECT_FALSE(engine::FindNamedInScenes("Lumen Banner"));

    // This load starts after the banner's has finished, so the debugger lists one ad as loading
    // and, 1.1 seconds later, both as ready.
    sdk->LoadInterstitial("i");
    sdk->ShowMediationDebugger();
    ASSERT_TRUE(sdk->DebuggerOverlay());
    // The same text object is read again below, which shows that an open debugger refreshes its
    // contents.
    auto text = sdk->DebuggerOverlay()->FindBelow<engine::Text>();
    EXPECT_NE(text->GetText().find("interstitial  i  loading"), std::string::npos) << text->GetText();
    Seconds(1.1);
    EXPECT_NE(text->GetText().find("interstitial  i  ready"), std::string::npos) << text->GetText();
    EXPECT_NE(text->GetText().find("banner  b  ready  (hidden)"), std::string::npos) << text->GetText();
    sdk->CloseDebugger();
    EXPECT_FALSE(engine::FindNamedInScenes("Lumen Debugger"));
}

TEST_F(DesktopLumenTest, NetworkSettingsComeFromAJsonFile) {
    const auto folder = sdk_testing::FreshFolder();
    // Returns the path it wrote, so the call can stand directly as the argument of FromFile.
    const auto write = [&](const char* name, const char* text) {
        std::ofstream(folder / name) << text;
        return folder / name;
    };
    const auto network = engine::LumenNetwork::FromFile(
        write("good.json", R"({"latency": 0.5, "fillRate": 0.25, "noFillCode": 3, "outcome": "clicked"})"));
    // 0.5 and 0.25 have exact binary forms, so plain equality is enough here.
    EXPECT_EQ(network.latency, 0.5f);
    EXPECT_EQ(network.fillRate, 0.25f);
    EXPECT_EQ(network.noFillCode, 3);
    EXPECT_EQ(network.outcome, AdOutcome::clicked);
    EXPECT_EQ(network.adSeconds, 5.0f);  // absent members keep their defaults

    const auto bad = write("bad.json", R"({"fillRate": 2})");
    // Caught by hand because the message is checked as well as the type: it has to begin with the
    // file's path and name the member at fault.
    try {
        engine::LumenNetwork::FromFile(bad);
        FAIL() << "no error";
    } catch (const engine::FormatError& e) {
        EXPECT_EQ(std::string(e.what()), bad.string() + ": \"fillRate\" must lie between 0 and 1");
    }
    // Text cut off in the middle, an unknown outcome name and a missing file all surface as the
    // same error type, so a caller needs only one handler.
    EXPECT_THROW(engine::LumenNetwork::FromFile(write("broken.json", "{\"latency\": ")), engine::FormatError);
    EXPECT_THROW(engine::LumenNetwork::FromFile(write("kind.json", R"({"outcome": "sometimes"})")),
                 engine::FormatError);
    EXPECT_THROW(engine::LumenNetwork::FromFile(folder / "missing.json"), engine::FormatError);
}

}  // namespace
