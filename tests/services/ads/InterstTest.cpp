/*
 * Checks how Interst spaces out interstitials. It keeps the earliest moment for the next show as
 * text in the preferences; a request before that moment is dropped, a later one goes on to the ads
 * manager, and the outcome moves the moment forward. The fixture starts the manager first and the
 * pacing after it, and holds the wall clock, culture and time zone fixed so the stored text can be
 * compared exactly. Tests move the clock by hand and read the results from the preferences, the
 * SDK's requests, the Pulse events and the Tally reports.
 */
#include <gtest/gtest.h>

#include "platform/culture/CurrentCulture.h"
#include "platform/culture/DateTimeText.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/PulseRecorder.h"
#include "platform/sdk/TallyRecorder.h"
#include "platform/time/IcuTimeZone.h"
#include "platform/time/TimeServices.h"
#include "services/ads/pacing/Interst.h"
#include "tests/services/ads/AdsFixture.h"

namespace {

using ads_testing::kInter;
using engine::DateTime;
using engine::LogLevel;

class InterstTest : public ads_testing::AdsTest {
protected:
    // The members below are constructed before this body runs, so the manager and the pacing
    // already start with the scoped preferences, the manual clock and both recorders in place.
    InterstTest() {
        StartAds();
        pacing = MakeObject("Pacing")->Add<Interst>();
        StepFrames(1);
    }
    void Advance(double seconds) { clock->Advance(engine::TimeSpan::FromSeconds(seconds)); }
    std::string SavedTime() const { return engine::Prefs::GetString(Interst::kSavedTimeKey); }
    // Formats in the culture current at the call, so the same moment gives different text inside a
    // nested ScopedCulture.
    std::string Text(const DateTime& moment) const {
        return engine::FormatDateTime(moment, *engine::CurrentCulture::Get());
    }
    // The Tally reports' "result" parameters, in order.
    std::vector<std::string> Results() const {
        std::vector<std::string> results;
        // Relies on the result being the last parameter and a string; std::get throws for another
        // type.
        for (const auto& r : tally->Reports()) results.push_back(std::get<std::string>(r.parameters.back().second));
        return results;
    }

    engine::ScopedPrefs prefs;
    engine::ScopedCulture culture{"en-US"};
    engine::ScopedLocalZone zone{engine::IcuTimeZone::Create("Europe/Berlin")};
    std::shared_ptr<engine::ManualWallClock> clock =
        std::make_shared<engine::ManualWallClock>(DateTime(2026, 6, 1, 9, 0, 0, engine::DateTimeKind::Utc));
    engine::ScopedWallClock clockGuard{clock};
    std::shared_ptr<engine::TallyRecorder> tally = engine::TallyRecorder::Install();
    std::shared_ptr<engine::PulseRecorder> pulse = engine::PulseRecorder::Install();
    engine::Ref<Interst> pacing;
};

TEST_F(InterstTest, TheFirstRequestOfAnInstallationOnlyArmsThePause) {
    Ready(kInter, engine::AdFormat::Interstitial);
    // With nothing stored yet, the request only writes the current moment and ends there, although
    // an ad is ready.
    pacing->ShowInterstitial(1, AdPlacementTypes::victory);
    EXPECT_EQ(SavedTime(), Text(DateTime::Now()));
    EXPECT_EQ(Shows(), 0);
    EXPECT_TRUE(pulse->Events().empty());
    EXPECT_TRUE(tally->Reports().empty());

    // One second takes the clock past the moment just stored, so the next request goes through.
    Advance(1);
    pacing->ShowInterstitial(1, AdPlacementTypes::victory);
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(pulse->EventNames(), (std::vector<std::string>{"ad_interstitial"}));
    EXPECT_TRUE(pulse->Events()[0].properties.empty());

    // Thirty seconds pass during the show to tell its end from its start. It is requested at
    // 9:00:01 UTC and closes at 9:00:31, so a pause of 1 ends at 9:00:32 and not at 9:00:02.
    Advance(30);
    sdk->Display(kInter);
    sdk->Close(kInter);
    StepFrames(1);
    EXPECT_TRUE(Logged(LogLevel::Info, "Inter AdvWatch: watched isWatched = True isClicked = False"));
    ASSERT_EQ(tally->Reports().size(), 1u);
    EXPECT_EQ(tally->Reports()[0].name, "video_ads_watch");
    EXPECT_EQ(tally->Reports()[0].parameters, (engine::TallyParameters{{"ad_type", std::string("interstitial")},
                                                                       {"placement", std::string("victory")},
                                                                       {"result", std::string("watched")}}));
    // The pause runs from the end of the show.
    EXPECT_EQ(SavedTime(), Text(DateTime::Now().AddSeconds(1)));
    // A listener left behind would report the next show twice.
    EXPECT_EQ(pacing->OnInterstitialComplete.ListenerCount(), 0u);
}

TEST_F(InterstTest, ARequestBeforeTheStoredMomentDoesNothing) {
    engine::Prefs::SetString(Interst::kSavedTimeKey, Text(DateTime::Now().AddSeconds(60)));
    Ready(kInter, engine::AdFormat::Interstitial);
    pacing->ShowInterstitial(1, AdPlacementTypes::fail);
    // 59 of the 60 seconds are over. The stored moment decides, not the pause of 1 passed with the
    // request.
    Advance(59);
    pacing->ShowInterstitial(1, AdPlacementTypes::fail);
    EXPECT_EQ(Shows(), 0);
    EXPECT_TRUE(pulse->Events().empty());
    EXPECT_TRUE(tally->Reports().empty());
}

TEST_F(InterstTest, NoAdReadyResetsThePauseAndReportsCanceledAtOnce) {
    engine::Prefs::SetString(Interst::kSavedTimeKey, Text(DateTime::Now()));
    Advance(1);
    // The manager has nothing to show and answers inside this call, so the checks below need no
    // frame. The Pulse event goes out all the same.
    pacing->ShowInterstitial(5, AdPlacementTypes::skin_try);
    EXPECT_TRUE(Logged(LogLevel::Info, "Inter AdvWatch: canceled isWatched = False isClicked = False"));
    EXPECT_EQ(Results(), (std::vector<std::string>{"canceled"}));
    EXPECT_EQ(std::get<std::string>(tally->Reports()[0].parameters[1].second), "skin_try");
    EXPECT_EQ(pulse->EventNames(), (std::vector<std::string>{"ad_interstitial"}));
    EXPECT_EQ(SavedTime(), Text(DateTime::Now().AddSeconds(5)));
    // The next attempt waits the full pause.
    Advance(4);
    // Four of the five seconds have passed, so the request is dropped and adds no second report.
    pacing->ShowInterstitial(5, AdPlacementTypes::skin_try);
    EXPECT_EQ(tally->Reports().size(), 1u);
}

TEST_F(InterstTest, TheOutcomeNamesTheResult) {
    // A click outranks the watched flag: "watched" needs a show without a click, and "canceled"
    // needs both flags false.
    const struct {
        bool watched, clicked;
        const char* result;
        const char* line;
    } cases[] = {
        {true, true, "clicked", "Inter AdvWatch: clicked isWatched = True isClicked = True"},
        {true, false, "watched", "Inter AdvWatch: watched isWatched = True isClicked = False"},
        {false, true, "clicked", "Inter AdvWatch: clicked isWatched = False isClicked = True"},
        {false, false, "canceled", "Inter AdvWatch: canceled isWatched = False isClicked = False"},
    };
    for (const auto& c : cases) {
        pacing->ResetInterTimer(c.watched, c.clicked);
        EXPECT_EQ(Results().back(), c.result) << c.line;
        EXPECT_TRUE(Logged(LogLevel::Info, c.line));
    }
}

TEST_F(InterstTest, TheStoredMomentFollowsTheCulture) {
    // Written in one culture and read in another whose date form does not parse: long past.
    {
        const engine::ScopedCulture german("de-DE");
        engine::Prefs::SetString(Interst::kSavedTimeKey, Text(DateTime::Now().AddSeconds(3600)));
    }
    // Confirms the premise. Were the German text readable here, the moment would lie an hour ahead
    // and the show below would be held back.
    EXPECT_FALSE(engine::ParseDateTime(SavedTime(), *engine::CurrentCulture::Get()));
    Ready(kInter, engine::AdFormat::Interstitial);
    pacing->ShowInterstitial(2, AdPlacementTypes::victory);
    EXPECT_EQ(Shows(), 1);
    sdk->Close(kInter);
    StepFrames(1);
    // Rewritten by the show's callback in the current culture.
    EXPECT_EQ(SavedTime(), Text(DateTime::Now().AddSeconds(2)));
    // A future moment in the current culture still holds.
    Ready(kInter, engine::AdFormat::Interstitial);
    // The stored moment is now two seconds ahead and readable, so the ready ad stays unused and
    // the count stays at 1.
    pacing->ShowInterstitial(2, AdPlacementTypes::victory);
    EXPECT_EQ(Shows(), 1);
    {
        // Written and read under the same culture, the moment an hour ahead survives the round
        // trip and still holds the show back.
        const engine::ScopedCulture japanese("ja-JP");
        engine::Prefs::SetString(Interst::kSavedTimeKey, Text(DateTime::Now().AddSeconds(3600)));
        pacing->ShowInterstitial(2, AdPlacementTypes::victory);
        EXPECT_EQ(Shows(), 1);
    }
    // Text that is no date counts as long past. The ad made ready earlier is still waiting, so
    // this request becomes the second show.
    engine::Prefs::SetString(Interst::kSavedTimeKey, "not a date");
    pacing->ShowInterstitial(2, AdPlacementTypes::victory);
    EXPECT_EQ(Shows(), 2);
}

TEST_F(InterstTest, ASecondPacingComponentRemovesItsOwnObject) {
    auto second = MakeObject("Second pacing");
    second->Add<Interst>();
    // The duplicate is gone after this frame, and the reference to its object then tests false.
    // The first component stays the instance.
    StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Interst::Instance(), pacing.get());
}

}  // namespace
