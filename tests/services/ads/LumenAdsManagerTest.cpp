/*
 * Plays the SDK's part against the ads manager: a test asks the manager for something, then makes
 * the double finish, fail, click or close the ad, and checks what the manager does. Events from
 * the double's own calls are delivered on a following frame, so StepFrames stands between such a
 * call and its checks; an event raised directly is heard at once. A show mutes the master volume
 * and stores the caller's callback, and its end restores the one and uses up the other. Loads are
 * driven by a pass that repeats every ten seconds, which the tests reach by counting frames.
 */
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/core/Objects.h"
#include "tests/services/ads/AdsFixture.h"

namespace {

using ads_testing::kBanner;
using ads_testing::kInter;
using ads_testing::kReward;
using engine::AdFormat;
using engine::Audio;
using engine::LogLevel;
using Calls = std::vector<std::pair<bool, bool>>;

class LumenAdsManagerTest : public ads_testing::AdsTest {};

// How a show plays out on the SDK, what it reports, and the log line it leaves.
struct Ending {
    const char* what;
    // A plain function pointer accepts only lambdas without captures; the cases reach the ad units
    // through constants at namespace scope.
    void (*play)(engine::LumenDouble&);
    Calls expected;
    const char* logLine;
};

TEST_F(LumenAdsManagerTest, StartUpInitialisesTheSdkAndAsksForEveryAd) {
    StartAds();
    EXPECT_EQ(sdk->SdkKey(), "sdk-key");
    EXPECT_EQ(LumenAdsManager::Instance(), manager.get());
    // Looking the unit up with at() alone would throw if the banner had not been created; this way
    // the assertion below reports it.
    const auto* banner = sdk->AdUnits().count(kBanner) ? &sdk->AdUnits().at(kBanner) : nullptr;
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->position, engine::BannerPosition::BottomCenter);
    EXPECT_EQ(banner->background, engine::Color::White());
    // The flag says that the banner has been asked for, not that it is on screen: its load has not
    // been answered yet.
    EXPECT_TRUE(manager->IsShowedBanner);
    // Init's first loading pass runs at once and asks for all three; AdsInit's own banner
    // request then finds the banner loading.
    EXPECT_EQ(sdk->Requests(), (std::vector<std::string>{"load " + kInter, "load " + kReward, "load " + kBanner}));

    // The loads above went out before the SDK reported that it was initialised. That report
    // follows within the next four frames, and just once.
    EXPECT_FALSE(Logged(LogLevel::Info, "OnSdkInitializedEvent"));
    StepFrames(4);
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(log->Count(LogLevel::Info, "OnSdkInitializedEvent"), 1u);
}

TEST_F(LumenAdsManagerTest, ALaterCopyLeavesTheFirstRegistered) {
    StartAds();
    // No frame is stepped after this, so the check covers what adding the component does by
    // itself.
    auto second = MakeObject("More ads")->Add<LumenAdsManager>();
    EXPECT_EQ(LumenAdsManager::Instance(), manager.get());
}

TEST_F(LumenAdsManagerTest, FailedLoadsAreRetriedEveryTenSecondsWithoutBackOff) {
    StartAds();
    // A failure does not trigger a new load by itself; the unit has to wait for the next pass.
    sdk->FailLoad(kInter, 204);
    StepFrames(1);
    EXPECT_TRUE(Logged(LogLevel::Info, "OnInterstitialFailedEvent. CODE: 204"));
    StepFrames(9 * 60, 1.0 / 60);  // 9.0 s after the first pass
    EXPECT_EQ(sdk->LoadRequests(kInter), 1);
    // 540 + 61 = 601 frames of 1/60 s, just over ten seconds, so the second pass has run.
    StepFrames(61, 1.0 / 60);
    EXPECT_EQ(sdk->LoadRequests(kInter), 2);
    sdk->FailLoad(kInter, 204);
    // Another 601 frames after the second failure are enough again: the delay has not grown.
    StepFrames(10 * 60 + 1, 1.0 / 60);
    EXPECT_EQ(sdk->LoadRequests(kInter), 3);
    // The rewarded load never answered: a load in progress is not asked for again.
    EXPECT_EQ(sdk->LoadRequests(kReward), 1);
}

TEST_F(LumenAdsManagerTest, APassStartedOfflineWaitsOneDelayBeforeItsLoads) {
    // Offline at start-up: the first pass waits 10 s, loads if the network is back by then,
    // and otherwise the next pass loads at 20 s.
    const struct {
        int onlineAfterSeconds;
        int firstLoadsAtSeconds;
    } cases[] = {{5, 10}, {15, 20}};
    // For the case {5, 10}, 300 frames run offline and (10 - 5) * 60 - 3 = 297 online. At frame
    // 597, or 9.95 s, nothing may have been requested, and four more frames cross the ten-second
    // mark. In {15, 20} the pass at 10 s still finds no network, so the loads fall between frames
    // 1197 and 1201.
    for (const auto& c : cases) {
        engine::Network::SetOverride(engine::NetworkReachability::NotReachable);
        // Each case gets its own double, installed before the manager starts, so its list of
        // requests begins empty.
        sdk = engine::LumenDouble::Install();
        StartAds();
        EXPECT_FALSE(manager->IsShowedBanner);
        StepFrames(c.onlineAfterSeconds * 60, 1.0 / 60);
        engine::Network::SetOverride(engine::NetworkReachability::Reachable);
        StepFrames((c.firstLoadsAtSeconds - c.onlineAfterSeconds) * 60 - 3, 1.0 / 60);
        EXPECT_TRUE(sdk->Requests().empty()) << c.onlineAfterSeconds;
        StepFrames(4, 1.0 / 60);
        EXPECT_EQ(sdk->Requests(), (std::vector<std::string>{"load " + kInter, "load " + kReward, "load " + kBanner}))
            << c.onlineAfterSeconds;
        // The first manager stays registered as the instance, so it has to go before the next case
        // starts another.
        engine::RemoveNow(manager->OwnerRef());
    }
}

TEST_F(LumenAdsManagerTest, BannerIsAskedForAgainAfterALoadFailureOrAHide) {
    StartAds();
    sdk->FailLoad(kBanner, 3);
    StepFrames(1);
    EXPECT_FALSE(manager->IsShowedBanner);
    EXPECT_TRUE(Logged(LogLevel::Info, "OnBannerAdLoadFailedEvent. Error: 3"));
    // Ten seconds hold one loading pass wherever they begin, so the banner is asked for once more
    // and the flag is set again.
    StepFrames(10 * 60, 1.0 / 60);
    EXPECT_EQ(sdk->LoadRequests(kBanner), 2);
    EXPECT_TRUE(manager->IsShowedBanner);

    sdk->CompleteLoad(kBanner);
    StepFrames(1);
    EXPECT_TRUE(sdk->IsBannerShowing(kBanner));
    // Hiding works at once, without a frame, but lasts only until the next loading pass, which
    // brings the banner back.
    manager->HideBanner();
    EXPECT_FALSE(sdk->IsBannerShowing(kBanner));
    EXPECT_FALSE(manager->IsShowedBanner);
    StepFrames(10 * 60, 1.0 / 60);
    EXPECT_TRUE(sdk->IsBannerShowing(kBanner));
}

TEST_F(LumenAdsManagerTest, InterstitialWithoutCallbackMutesAndUnmutesAndReportsNothing) {
    StartAds();
    Ready(kInter, AdFormat::Interstitial);
    EXPECT_TRUE(Logged(LogLevel::Info, "OnInterstitialLoadedEvent"));
    // A null callback is allowed. The volume drops with the request itself, before the SDK reports
    // the ad as displayed.
    manager->ShowInterstitial(nullptr);
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_EQ(sdk->Requests().back(), "show " + kInter);
    sdk->Display(kInter);
    sdk->Close(kInter);
    StepFrames(1);
    EXPECT_TRUE(Logged(LogLevel::Info, "OnInterstitialDisplayedEvent"));
    EXPECT_TRUE(Logged(LogLevel::Info, "OnInterstitialDismissedEvent."));
    EXPECT_EQ(Audio::MasterVolume(), 1);
}

TEST_F(LumenAdsManagerTest, InterstitialWithNothingLoadedAnswersAtOnceUnmuted) {
    StartAds();
    // The start-up load is still unanswered, so no ad is ready. The callback runs inside this call
    // and nothing stays stored for a later event to report.
    manager->ShowInterstitial(reports.Callback());
    EXPECT_EQ(reports.calls, (Calls{{false, false}}));
    EXPECT_EQ(Audio::MasterVolume(), 1);
    EXPECT_EQ(manager->finishedInterstitialCallback, nullptr);
}

TEST_F(LumenAdsManagerTest, InterstitialEndingsReportOnceAndRestoreTheVolume) {
    // The first flag of a report tells how the show ended, true for a close and false for a
    // failure to display. The second tells whether the ad was clicked, whichever way it ended.
    const Ending cases[] = {
        {"watched",
         [](engine::LumenDouble& s) { s.Display(kInter), s.Close(kInter); },
         {{true, false}},
         "OnInterstitialDismissedEvent."},
        {"clicked, then dismissed",
         [](engine::LumenDouble& s) { s.Display(kInter), s.Click(kInter), s.Close(kInter); },
         {{true, true}},
         "OnInterstitialDismissedEvent."},
        {"failed to display",
         [](engine::LumenDouble& s) { s.FailDisplay(kInter, 7); },
         {{false, false}},
         "InterstitialFailedToDisplayEvent. CODE: 7"},
        {"clicked, then failed",
         [](engine::LumenDouble& s) { s.Click(kInter), s.FailDisplay(kInter, 8); },
         {{false, true}},
         "InterstitialFailedToDisplayEvent. CODE: 8"},
    };
    StartAds();
    // One manager runs all the cases, so the click has to be forgotten between shows: the third
    // expects {false, false} right after a clicked one.
    for (const auto& c : cases) {
        reports.calls.clear();
        Ready(kInter, AdFormat::Interstitial);
        manager->ShowInterstitial(reports.Callback());
        ASSERT_EQ(Audio::MasterVolume(), 0) << c.what;
        c.play(*sdk);
        // The callback must wait for the frame that delivers the event. Code that runs inside the
        // SDK's own call would be a different order for the caller.
        EXPECT_TRUE(reports.calls.empty()) << c.what << ": reported inside the SDK call";
        StepFrames(1);
        EXPECT_EQ(reports.calls, c.expected) << c.what;
        EXPECT_EQ(Audio::MasterVolume(), 1) << c.what;
        EXPECT_TRUE(Logged(LogLevel::Info, c.logLine)) << c.what;
        EXPECT_EQ(manager->finishedInterstitialCallback, nullptr) << c.what;
    }
}

// A load failure that arrives while a show's callback is stored reports it, as the SDK's
// load-failed event would (the event is raised directly: the double has no such timing).
// Only the interstitial's restores the volume.
TEST_F(LumenAdsManagerTest, ALoadFailureReportsAStoredCallback) {
    const struct {
        AdFormat format;
        // Refers to the unit constants, which outlive the table.
        const std::string& unit;
        void (*fail)(engine::Lumen&);
        Calls expected;
        float volume;
        const char* logLine;
    } cases[] = {
        {AdFormat::Interstitial,
         kInter,
         [](engine::Lumen& s) { s.OnInterstitialLoadFailed.Raise(kInter, 5); },
         {{false, true}},
         1,
         "OnInterstitialFailedEvent. CODE: 5"},
        {AdFormat::Rewarded,
         kReward,
         [](engine::Lumen& s) { s.OnRewardedAdLoadFailed.Raise(kReward, 2); },
         {{false, false}},
         0,
         "OnRewardedAdFailedEvent. Error: 2"},
    };
    StartAds();
    for (const auto& c : cases) {
        reports.calls.clear();
        Ready(c.unit, c.format);
        if (c.format == AdFormat::Interstitial)
            manager->ShowInterstitial(reports.Callback());
        else
            manager->ShowVideoForReward(reports.Callback());
        // The click is known to the manager before the load failure arrives. The interstitial's
        // report passes it on as its second flag, while the rewarded report has false there.
        sdk->Click(c.unit);
        StepFrames(1);
        c.fail(*sdk);
        // No frame is needed here, since Raise calls the manager's handler directly.
        EXPECT_EQ(reports.calls, c.expected) << c.logLine;
        EXPECT_EQ(Audio::MasterVolume(), c.volume) << c.logLine;
        EXPECT_TRUE(Logged(LogLevel::Info, c.logLine));
        // Ends the show that is still open on the double before the next case begins.
        sdk->Close(c.unit);
        StepFrames(1);
    }
}

TEST_F(LumenAdsManagerTest, RewardedOfflineWarnsCancelsAndReportsFailure) {
    StartAds();
    Ready(kReward, AdFormat::Rewarded);
    // The ad is ready, yet the manager looks at the network at the moment of the show and refuses.
    engine::Network::SetOverride(engine::NetworkReachability::NotReachable);
    std::vector<std::string> order;
    // Both handlers run before the call returns, which is why they may capture the local list by
    // reference. The cancel handler comes first, and "callback 00" stands for neither success nor
    // a click.
    manager->ShowVideoForReward(
        [&](bool s, bool c) { order.push_back(std::string("callback ") + (s ? "1" : "0") + (c ? "1" : "0")); },
        [&] { order.push_back("cancel"); });
    EXPECT_EQ(order, (std::vector<std::string>{"cancel", "callback 00"}));
    EXPECT_TRUE(Logged(LogLevel::Warning, "Sorry no ads - Reward ad is not available now"));
    EXPECT_EQ(Audio::MasterVolume(), 1);
    for (const auto& request : sdk->Requests()) EXPECT_NE(request, "show " + kReward);
}

TEST_F(LumenAdsManagerTest, RewardedEndingsReportExactlyOnce) {
    // Success follows the reward, not the close: an ad closed without one reports false. When a
    // reward and a close arrive in the same frame they still make one report. The click is carried
    // separately, as for interstitials.
    const Ending cases[] = {
        {"watched to the end",
         [](engine::LumenDouble& s) {
             s.Display(kReward), s.Reward(kReward, {"coins", 5}), s.Close(kReward);
         },
         {{true, false}},
         "OnRewardedAdReceivedRewardEvent. coins 5"},
        {"clicked and watched",
         [](engine::LumenDouble& s) {
             s.Display(kReward), s.Click(kReward), s.Reward(kReward, {"gems", 1}), s.Close(kReward);
         },
         {{true, true}},
         "OnRewardedAdClickedEvent."},
        {"closed without the reward",
         [](engine::LumenDouble& s) { s.Display(kReward), s.Close(kReward); },
         {{false, false}},
         "OnRewardedAdDismissedEvent."},
        {"clicked, closed without the reward",
         [](engine::LumenDouble& s) { s.Display(kReward), s.Click(kReward), s.Close(kReward); },
         {{false, true}},
         "OnRewardedAdDisplayedEvent."},
        {"failed to display",
         [](engine::LumenDouble& s) { s.FailDisplay(kReward, 9); },
         {{false, false}},
         "OnRewardedAdFailedToDisplayEvent. Error: 9"},
    };
    StartAds();
    // Every case runs after earlier rewarded shows of the same run.
    for (const auto& c : cases) {
        // The reward and the click of an earlier show must not leak into this one: the third case
        // expects {false, false} straight after {true, true}.
        reports.calls.clear();
        Ready(kReward, AdFormat::Rewarded);
        manager->ShowVideoForReward(reports.Callback());
        ASSERT_EQ(Audio::MasterVolume(), 0) << c.what;
        c.play(*sdk);
        StepFrames(1);
        EXPECT_EQ(reports.calls, c.expected) << c.what;
        EXPECT_EQ(Audio::MasterVolume(), 1) << c.what;
        EXPECT_TRUE(Logged(LogLevel::Info, c.logLine)) << c.what;
        sdk->Close(kReward);  // a stray later close reports nothing more
        StepFrames(1);
        EXPECT_EQ(reports.calls, c.expected) << c.what;
    }
}

TEST_F(LumenAdsManagerTest, ARemovedManagerNoLongerHearsTheSdk) {
    StartAds();
    Ready(kInter, AdFormat::Interstitial);
    manager->ShowInterstitial(reports.Callback());
    // Removes the manager in the middle of a show, with the callback still stored. It has to let
    // go of the SDK's events as it goes, or the close below would reach a destroyed component.
    engine::RemoveNow(manager->OwnerRef());
    sdk->Close(kInter);
    StepFrames(1);
    EXPECT_TRUE(reports.calls.empty());
    EXPECT_FALSE(Logged(LogLevel::Info, "OnInterstitialDismissedEvent."));
}

TEST_F(LumenAdsManagerTest, AdsInitWithoutAManagerFailsAtItsFirstFrame) {
    // StartAds is not called, so no manager exists. The failure shows up as a logged error and
    // does not escape from StepFrames.
    MakeObject("Init")->Add<AdsInit>();
    StepFrames(1);
    EXPECT_TRUE(Logged(LogLevel::Error, "AdsInit needs a LumenAdsManager created before its first frame"));
}

}  // namespace
