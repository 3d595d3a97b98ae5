/*
 * Drives the two desktop analytics back ends, which write JSON lines to a file, and reads those
 * files back. The fixture gives each test an empty folder and a fixed clock, installs the back end
 * as the global instance and clears it at the end. Events first collect in memory; the tests then
 * step frames, pause, quit or call WriteBuffered and check when the lines reach the disk, in what
 * order, and what stays behind when they cannot be written or sent.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdk/DesktopPulse.h"
#include "platform/sdk/DesktopTally.h"
#include "platform/time/TimeServices.h"
#include "tests/platform/sdk/SdkFiles.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::LogLevel;
using engine::Pulse;
using engine::Tally;
using sdk_testing::ReadLines;

class DesktopAnalyticsTest : public testing_support::EngineTest {
protected:
    // Both instances are cleared whichever one the test started, so no back end that points into
    // this test's folder is left installed for the next test.
    ~DesktopAnalyticsTest() override {
        Tally::SetInstance(nullptr);
        Pulse::SetInstance(nullptr);
    }
    // The returned pointer shares ownership with the test, which can go on asking for File() and
    // Buffered() after the engine has quit.
    std::shared_ptr<engine::DesktopTally> StartTally(const std::filesystem::path& file) {
        auto tally = std::make_shared<engine::DesktopTally>(file, "session-1");
        Tally::SetInstance(tally);
        return tally;
    }
    std::shared_ptr<engine::DesktopPulse> StartPulse() {
        auto pulse = std::make_shared<engine::DesktopPulse>(folder / "pulse.jsonl", "session-1");
        Pulse::SetInstance(pulse);
        return pulse;
    }

    // The folder starts empty, so a file found in it was written by this run, and the checks that
    // a file does not exist mean something.
    std::filesystem::path folder = sdk_testing::FreshFolder();
    // A manual clock stands still at this instant, which lets the tests compare whole lines with
    // their timestamps.
    engine::ScopedWallClock clock{std::make_shared<engine::ManualWallClock>(
        engine::DateTime(2026, 12, 24, 10, 30, 0, engine::DateTimeKind::Utc))};
};

TEST_F(DesktopAnalyticsTest, TallyWritesASentBatchAtTheEndOfTheFrame) {
    auto tally = StartTally(folder / "tally.jsonl");
    tally->ReportEvent("level_finish", {{"level", 7}, {"result", std::string("lose")}, {"progress", 100}});
    tally->ReportEvent("video_ads_watch", {{"ad_type", std::string("interstitial")}});
    tally->SendNow();
    // SendNow does no writing itself; the file appears only once the frame has been stepped.
    EXPECT_FALSE(std::filesystem::exists(tally->File()));
    StepFrames(1);
    const auto lines = ReadLines(tally->File());
    ASSERT_EQ(lines.size(), 2u);
    // Comparing the dumped text also checks the order of the members, because ReadLines parses
    // into ordered_json, which keeps them as they stood in the file.
    EXPECT_EQ(lines[0].dump(), R"({"name":"level_finish","parameters":{"level":7,"result":"lose","progress":100},)"
                               R"("time":"2026-12-24T10:30:00.0000000Z","session":"session-1"})");
    EXPECT_EQ(lines[1]["name"], "video_ads_watch");
    EXPECT_EQ(tally->Buffered(), 0u);
    StepFrames(1);
    EXPECT_EQ(ReadLines(tally->File()).size(), 2u);  // written once
}

TEST_F(DesktopAnalyticsTest, TallyTextIsEscapedAndInvalidUtf8Replaced) {
    auto tally = StartTally(folder / "tally.jsonl");
    // The string mixes characters that JSON must escape, valid two-byte and four-byte sequences,
    // and bytes that are not valid UTF-8. It serves as event name, parameter name and value, so
    // all three places are checked.
    const std::string awkward = "say \"hi\"\\\n\t\x01 caf\xc3\xa9 \xff\xc3 \xed\xa0\x80 \xf0\x9f\x8e\xb2";
    tally->ReportEvent(awkward, {{awkward, awkward}});
    ASSERT_TRUE(tally->WriteBuffered());
    const auto lines = ReadLines(tally->File());
    ASSERT_EQ(lines.size(), 1u);
    // Each invalid byte becomes its own replacement character, ef bf bd: two for the pair ff c3,
    // then three for the encoded surrogate ed a0 80. The valid sequences pass through unchanged.
    const std::string expected =
        "say \"hi\"\\\n\t\x01 caf\xc3\xa9 \xef\xbf\xbd\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd "
        "\xf0\x9f\x8e\xb2";
    EXPECT_EQ(lines[0]["name"], expected);
    EXPECT_EQ(lines[0]["parameters"][expected], expected);
}

TEST_F(DesktopAnalyticsTest, PauseAndQuitWriteWhatIsBuffered) {
    auto tally = StartTally(folder / "tally.jsonl");
    tally->ReportEvent("a", {});
    StepFrames(1);
    EXPECT_FALSE(std::filesystem::exists(tally->File()));  // not sent yet
    // Pausing writes at once, with neither SendNow nor another frame.
    engine->SetPaused(true);
    EXPECT_EQ(ReadLines(tally->File()).size(), 1u);
    engine->SetPaused(false);
    tally->ReportEvent("b", {});
    engine->Quit();
    // Two lines mean that quitting appended "b" after the line written at the pause, not over it.
    EXPECT_EQ(ReadLines(tally->File()).size(), 2u);
}

TEST_F(DesktopAnalyticsTest, ABatchThatCannotBeWrittenStaysBuffered) {
    const auto blocker = folder / "blocked";
    // A regular file takes the place of the parent folder, so the log file below it cannot be
    // created.
    std::ofstream(blocker) << "a file where a folder should be";
    auto tally = StartTally(blocker / "tally.jsonl");
    tally->ReportEvent("a", {});
    tally->ReportEvent("b", {});
    EXPECT_FALSE(tally->WriteBuffered());
    EXPECT_EQ(tally->Buffered(), 2u);
    ASSERT_EQ(log->Texts(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log->Texts(LogLevel::Error)[0].starts_with("Tally: could not write 2 events to '"));
    // Once the obstacle is gone the same Tally can write. The two kept events go out before "c",
    // which is therefore the third line.
    std::filesystem::remove(blocker);
    tally->ReportEvent("c", {});
    EXPECT_TRUE(tally->WriteBuffered());
    const auto lines = ReadLines(tally->File());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["name"], "c");
}

TEST_F(DesktopAnalyticsTest, PulseHoldsCallsUntilItIsInitialised) {
    auto pulse = StartPulse();
    pulse->LogEvent("Start level", {{"Level", 3}});
    pulse->SetUserProperty("ABTest", "B");
    StepFrames(1);
    EXPECT_FALSE(std::filesystem::exists(pulse->File()));
    EXPECT_EQ(pulse->Pending(), 2u);

    pulse->Initialize("");
    EXPECT_TRUE(Logged(LogLevel::Error, "Pulse: an empty API key does not initialise the SDK"));
    EXPECT_FALSE(pulse->IsInitialized());

    // A valid key releases the held calls ahead of later ones: the event and the user property
    // come first, "Start App" third.
    pulse->Initialize("key");
    pulse->LogEvent("Start App", {{"Load Time", 1.5f}});
    StepFrames(1);
    const auto lines = ReadLines(pulse->File());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dump(), R"({"kind":"event","name":"Start level","time":"2026-12-24T10:30:00.0000000Z",)"
                               R"("session":"session-1","properties":{"Level":3}})");
    EXPECT_EQ(lines[1]["kind"], "user_property");
    EXPECT_EQ(lines[1]["value"], "B");
    EXPECT_EQ(lines[2]["properties"]["Load Time"], 1.5);
}

TEST_F(DesktopAnalyticsTest, PulseQuittingUninitialisedSaysWhatWasNotSent) {
    auto pulse = StartPulse();
    pulse->LogEvent("a", {});
    pulse->LogEvent("b", {});
    engine->Quit();
    // The warning counts calls, so events and properties alike would add to the number; here it is
    // the two events.
    EXPECT_TRUE(Logged(LogLevel::Warning, "Pulse: 2 calls were not sent because the SDK was never initialised"));
    EXPECT_FALSE(std::filesystem::exists(pulse->File()));
}

}  // namespace
