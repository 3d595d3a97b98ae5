/*
 * Presses the ad buttons by calling their click methods and follows each press to its effect: an
 * SDK request, a stored preference, a label's colour or text, or a log line. The fixture builds
 * the scene in the order the scripts rely on, with the named objects first, then the ads manager,
 * the pacing and at last the scripts, and steps one frame to start them. From then on the SDK
 * double supplies ready ads and outcomes.
 */
#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "platform/sdk/PulseRecorder.h"
#include "platform/sdk/TallyRecorder.h"
#include "services/ads/pacing/AdButtonScript.h"
#include "services/ads/pacing/BannerToggle.h"
#include "services/ads/pacing/Interst.h"
#include "services/ads/pacing/ShowDebuggerScript.h"
#include "services/ads/pacing/ShowInterstitialScript.h"
#include "services/ads/pacing/ShowRewardedVideoScript.h"
#include "tests/services/ads/AdsFixture.h"

namespace {

using ads_testing::kInter;
using ads_testing::kReward;
using engine::LogLevel;
using Marlstone::Examples::IS::AdButtonScript;
using Marlstone::Examples::IS::ShowInterstitialScript;
using Marlstone::Examples::IS::ShowRewardedVideoScript;

class TriggerScriptsTest : public ads_testing::AdsTest {
protected:
    // The scripts are handed no references, so these objects must exist under their names before
    // the frame that starts the scripts. labels[0] belongs to the interstitial and labels[1] to
    // the rewarded ad.
    TriggerScriptsTest() {
        for (const char* name : {"ShowInterstitialText", "ShowRewardedVideoText"})
            labels.push_back(MakeObject(name)->Add<engine::Text>());
        MakeObject("ShowInterstitial");
        MakeObject("ShowRewardedVideo");
        StartAds();
        MakeObject("Pacing")->Add<Interst>();
        auto scripts = MakeObject("Scripts");
        interstitial = scripts->Add<ShowInterstitialScript>();
        rewarded = scripts->Add<ShowRewardedVideoScript>();
        StepFrames(1);
    }

    engine::ScopedPrefs prefs;
    std::shared_ptr<engine::TallyRecorder> tally = engine::TallyRecorder::Install();
    std::shared_ptr<engine::PulseRecorder> pulse = engine::PulseRecorder::Install();
    std::vector<engine::Ref<engine::Text>> labels;
    engine::Ref<ShowInterstitialScript> interstitial;
    engine::Ref<ShowRewardedVideoScript> rewarded;
};

TEST_F(TriggerScriptsTest, StatusTextsTurnBlueOnceASecondWhileTheirAdIsReady) {
    EXPECT_EQ(labels[0]->GetColor(), AdButtonScript::kNotReady);
    EXPECT_EQ(labels[1]->GetColor(), AdButtonScript::kNotReady);
    // The label does not react to the ad becoming ready but looks once a second: it is unchanged
    // after 30 frames and has turned after 61. The other label keeps its colour, since each
    // follows its own ad.
    sdk->MakeReady(kInter, engine::AdFormat::Interstitial);
    StepFrames(30);
    EXPECT_EQ(labels[0]->GetColor(), AdButtonScript::kNotReady);
    StepFrames(31);
    EXPECT_EQ(labels[0]->GetColor(), AdButtonScript::kReady);
    EXPECT_EQ(labels[1]->GetColor(), AdButtonScript::kNotReady);
    sdk->MakeReady(kReward, engine::AdFormat::Rewarded);
    StepFrames(61);
    EXPECT_EQ(labels[1]->GetColor(), AdButtonScript::kReady);
}

TEST_F(TriggerScriptsTest, InterstitialButtonsLoadAndShowThroughThePacing) {
    interstitial->ShowInterstitialButtonClicked();
    EXPECT_TRUE(Logged(LogLevel::Info, "brindle-script: ShowInterstitialButtonClicked"));
    EXPECT_TRUE(engine::Prefs::HasKey(Interst::kSavedTimeKey));  // the first press arms the pause

    // A load in progress is not asked for again, so the start-up load has to fail first. The
    // button then asks at once instead of waiting for the manager's next pass, which makes two
    // requests.
    sdk->FailLoad(kInter, 204);
    interstitial->LoadInterstitialButtonClicked();
    EXPECT_EQ(sdk->LoadRequests(kInter), 2);
}

TEST_F(TriggerScriptsTest, RewardedButtonDoesNothingWithoutAReadyAd) {
    // Drops the start-up messages, so the checks below see only what the press logs.
    log->Clear();
    rewarded->ShowRewardedVideoButtonClicked();
    StepFrames(1);
    EXPECT_TRUE(log->Texts(LogLevel::Warning).empty());
    EXPECT_FALSE(Logged(LogLevel::Info, "NO ADS"));
    EXPECT_EQ(engine::Audio::MasterVolume(), 1);
}

TEST_F(TriggerScriptsTest, RewardedButtonLogsEachOutcome) {
    // The end of each line is the clicked flag: "False" for a reward without a click, "True" for a
    // click without a reward.
    const struct {
        void (*play)(engine::LumenDouble&);
        const char* line;
    } cases[] = {
        {[](engine::LumenDouble& s) {
             s.Reward(kReward, {"coins", 1});
         },
         "REWARD SUCCESS False"},
        {[](engine::LumenDouble& s) { s.Click(kReward), s.Close(kReward); }, "REWARD FAILEDTrue"},
    };
    for (const auto& c : cases) {
        sdk->MakeReady(kReward, engine::AdFormat::Rewarded);
        StepFrames(1);
        rewarded->ShowRewardedVideoButtonClicked();
        sdk->Display(kReward);
        c.play(*sdk);
        // The second case has already closed its ad; another close reports nothing more.
        sdk->Close(kReward);
        StepFrames(1);
        EXPECT_TRUE(Logged(LogLevel::Info, c.line)) << c.line;
    }
}

TEST_F(TriggerScriptsTest, DebuggerAndBannerButtons) {
    auto buttons = MakeObject("Buttons");
    buttons->Add<ShowDebuggerScript>()->OnClick();
    EXPECT_EQ(sdk->DebuggerShows(), 1);

    // The label is a child of the toggle's object and is there before the frame that starts the
    // toggle.
    auto label = MakeObject("Label", buttons)->Add<engine::Text>();
    auto toggle = buttons->Add<Marlstone::Examples::BannerToggle>();
    StepFrames(1);
    // The text names what the next press will do. The banner was asked for at start-up, so the
    // toggle begins with hiding.
    EXPECT_EQ(label->GetText(), "Hide banner");
    // The flag and the label change within the press; no frame is stepped before the checks.
    toggle->OnClick();
    EXPECT_FALSE(manager->IsShowedBanner);
    EXPECT_EQ(label->GetText(), "Show banner");
    toggle->OnClick();
    EXPECT_TRUE(manager->IsShowedBanner);
}

}  // namespace
