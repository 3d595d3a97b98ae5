/*
 * Checks the analytics events that TallyEventManager reports, and the start of the Pulse SDK by
 * SetupPulse. One table pairs each operation with its expected event, parameters and send
 * behaviour, and two tests run through it: once with a recorder installed, once with no Tally
 * instance at all. The Pulse tests instead place the component in a scene and run a frame. Both
 * SDKs are reached through a process-wide instance, so a recorder has to be installed before the
 * code under test runs.
 */
#include "services/analytics/TallyEventManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/sdk/PulseRecorder.h"
#include "platform/sdk/TallyRecorder.h"
#include "services/analytics/SetupPulse.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::LogLevel;
using engine::TallyParameters;
using S = std::string;

// The destructor clears the Tally instance, so a recorder installed by one test is not still in
// place for the next.
class TallyEventManagerTest : public testing_support::EngineTest {
protected:
    ~TallyEventManagerTest() override { engine::Tally::SetInstance(nullptr); }
};

// One operation with its expected outcome. The same row serves both tests; the one without Tally
// uses just the label and the call.
struct CatalogueCase {
    const char* what;
    // Held as a callable so that the operation runs inside the test, after the test has chosen
    // which Tally instance it meets.
    std::function<void()> report;
    const char* event;
    // Compared as a whole with the reported set, so an extra parameter fails as much as an absent
    // one. Texts are wrapped in S to be stored as std::string.
    TallyParameters parameters;
    // Whether the operation also sends after reporting. The AdvWatch rows expect no send; the
    // level and skin rows expect one.
    bool sent;
};

// The literal's type picks the overload: 4 is a level, true a result, -3.7f a time, "red" a skin
// name. After a level, -5 is a progress and 59.99f a time. Progress is held to 0..100, so -5 gives
// 0 and 130 gives 100. Time loses its fraction towards zero, so 59.99 gives 59 and -3.7 gives -3;
// 1e20 is too large for an int and gives 2147483647, and a NaN gives 0. An empty skin name is
// still reported.
const CatalogueCase kCatalogue[] = {
    {"StartLevel", [] { TallyEventManager::StartLevel(3); }, "level_start", {{"level", 3}}, true},
    {"AdvWatch(ad_type)",
     [] { TallyEventManager::AdvWatch(AdTypes::rewarded); },
     "video_ads_watch",
     {{"ad_type", S("rewarded")}},
     false},
    {"AdvWatch(network)",
     [] { TallyEventManager::AdvWatch(AdNetworkTypes::adwick); },
     "video_ads_watch",
     {{"network", S("adwick")}},
     false},
    {"AdvWatch(placement)",
     [] { TallyEventManager::AdvWatch(AdPlacementTypes::skin_try); },
     "video_ads_watch",
     {{"placement", S("skin_try")}},
     false},
    {"AdvWatch(result)",
     [] { TallyEventManager::AdvWatch(AdResultTypes::clicked); },
     "video_ads_watch",
     {{"result", S("clicked")}},
     false},
    {"AdvWatch(ad_type, placement)",
     [] { TallyEventManager::AdvWatch(AdTypes::interstitial, AdPlacementTypes::fail); },
     "video_ads_watch",
     {{"ad_type", S("interstitial")}, {"placement", S("fail")}},
     false},
    {"AdvWatch(ad_type, placement, result)",
     [] { TallyEventManager::AdvWatch(AdTypes::interstitial, AdPlacementTypes::victory, AdResultTypes::canceled); },
     "video_ads_watch",
     {{"ad_type", S("interstitial")}, {"placement", S("victory")}, {"result", S("canceled")}},
     false},
    {"AdvWatch(ad_type, network, placement, result)",
     [] {
         // Enumerators arrive as text in their own spelling, AdNetworkTypes::lumen as "lumen", so
         // renaming one changes the reported data.
         TallyEventManager::AdvWatch(AdTypes::rewarded, AdNetworkTypes::lumen, AdPlacementTypes::skin_try,
                                     AdResultTypes::watched);
     },
     "video_ads_watch",
     {{"ad_type", S("rewarded")}, {"network", S("lumen")}, {"placement", S("skin_try")}, {"result", S("watched")}},
     false},
    {"FinishLevel(level)", [] { TallyEventManager::FinishLevel(4); }, "level_finish", {{"level", 4}}, true},
    {"FinishLevel(win)", [] { TallyEventManager::FinishLevel(true); }, "level_finish", {{"result", S("win")}}, true},
    {"FinishLevel(skinName)",
     [] { TallyEventManager::FinishLevel("red"); },
     "level_finish",
     {{"skin_name", S("red")}},
     true},
    {"FinishLevel(time)", [] { TallyEventManager::FinishLevel(-3.7f); }, "level_finish", {{"time", -3}}, true},
    {"FinishLevel(level, win)",
     [] { TallyEventManager::FinishLevel(2, false); },
     "level_finish",
     {{"level", 2}, {"result", S("lose")}},
     true},
    {"FinishLevel(level, progress)",
     [] { TallyEventManager::FinishLevel(2, -5); },
     "level_finish",
     {{"level", 2}, {"progress", 0}},
     true},
    {"FinishLevel(level, time)",
     [] { TallyEventManager::FinishLevel(2, 59.99f); },
     "level_finish",
     {{"level", 2}, {"time", 59}},
     true},
    {"FinishLevel(level, skinName)",
     [] { TallyEventManager::FinishLevel(2, "blue"); },
     "level_finish",
     {{"level", 2}, {"skin_name", S("blue")}},
     true},
    {"FinishLevel(level, win, time)",
     [] { TallyEventManager::FinishLevel(2, true, 1e20f); },
     "level_finish",
     {{"level", 2}, {"result", S("win")}, {"time", 2147483647}},
     true},
    {"FinishLevel(level, win, progress)",
     [] { TallyEventManager::FinishLevel(2, true, 55); },
     "level_finish",
     {{"level", 2}, {"result", S("win")}, {"progress", 55}},
     true},
    {"FinishLevel(level, win, progress, time, skinName)",
     [] { TallyEventManager::FinishLevel(7, false, 130, 12.9f, "red"); },
     "level_finish",
     {{"level", 7}, {"result", S("lose")}, {"progress", 100}, {"time", 12}, {"skin_name", S("red")}},
     true},
    {"FinishLevel with a time that is not a number",
     [] { TallyEventManager::FinishLevel(1, true, 0, std::nanf(""), ""); },
     "level_finish",
     {{"level", 1}, {"result", S("win")}, {"progress", 0}, {"time", 0}, {"skin_name", S("")}},
     true},
    {"SkinUnlock(skinName)",
     [] { TallyEventManager::SkinUnlock("gold"); },
     "skin_unlock",
     {{"skin_name", S("gold")}},
     true},
    {"SkinUnlock(skinName, unclockType)",
     [] { TallyEventManager::SkinUnlock("blue", SkinUnlockTypes::random_ads); },
     "skin_unlock",
     {{"skin_name", S("blue")}, {"unlock_type", S("random_ads")}},
     true},
};

TEST_F(TallyEventManagerTest, EveryOperationReportsItsEventAndSendsWhereItShould) {
    for (const auto& c : kCatalogue) {
        // A new recorder for each row, so that the counts of reports and sends start from zero.
        auto tally = engine::TallyRecorder::Install();
        c.report();
        // Asserted, because the lines below index the first report.
        ASSERT_EQ(tally->Reports().size(), 1u) << c.what;
        EXPECT_EQ(tally->Reports()[0].name, c.event) << c.what;
        EXPECT_EQ(tally->Reports()[0].parameters, c.parameters) << c.what;
        EXPECT_EQ(tally->Sends(), c.sent ? 1 : 0) << c.what;
        // The recorder notes how many sends came before the report. Zero here, with a send count
        // of 1 above, fixes the order: report first, then send.
        EXPECT_EQ(tally->Reports()[0].sendsBefore, 0) << c.what << ": sent before reporting";
    }
}

// With no instance an operation must return normally and leave one error line. The log is cleared
// before each row, so the count belongs to that operation alone.
TEST_F(TallyEventManagerTest, WithoutTallyEveryOperationLogsAndDropsTheEvent) {
    engine::Tally::SetInstance(nullptr);
    for (const auto& c : kCatalogue) {
        log->Clear();
        c.report();
        EXPECT_EQ(log->Count(LogLevel::Error, "Tally.Instance = null"), 1u) << c.what;
    }
}

TEST_F(TallyEventManagerTest, SetupPulseInitialisesWithTheKeyAndQuietsTheSdk) {
    auto pulse = engine::PulseRecorder::Install();
    // The key is assigned between adding the component and the first frame, because the component
    // reads it when that frame starts it.
    MakeObject("Pulse")->Add<Marlstone::Examples::SetupPulse>()->PULSE_ANDROID_KEY = "pulse-key";
    StepFrames(1);
    EXPECT_TRUE(pulse->IsInitialized());
    EXPECT_EQ(pulse->ApiKey(), "pulse-key");
    EXPECT_FALSE(pulse->LogEnabled());
}

// The error raised by the component ends up in the log instead of leaving StepFrames, and the SDK
// is left uninitialised because the key is checked first.
TEST_F(TallyEventManagerTest, SetupPulseWithoutAKeyRaisesItsError) {
    auto pulse = engine::PulseRecorder::Install();
    MakeObject("Pulse")->Add<Marlstone::Examples::SetupPulse>();
    StepFrames(1);
    EXPECT_TRUE(Logged(LogLevel::Error, "Pulse android key is empty!"));
    EXPECT_FALSE(pulse->IsInitialized());
    EXPECT_FALSE(pulse->LogEnabled());
}

}  // namespace
