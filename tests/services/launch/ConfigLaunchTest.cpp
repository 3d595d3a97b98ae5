// Launches of the shipped gameplay scene whose ConfigLoader fetches the shipped example
// configuration from a loopback server: the first launch draws an A/B variant, a second
// launch over the same preference file keeps it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/PulseRecorder.h"
#include "platform/serialize/TextFiles.h"
#include "services/config/ConfigLoader.h"
#include "tests/platform/net/loopback/FramePump.h"
#include "tests/platform/net/loopback/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;

// What one launch leaves behind for comparison with another: the variant read back from the
// preferences, and the Info lines containing " = " in the order they were logged.
struct Launch {
    std::string variant;
    std::vector<std::string> valueLines;
};

// Plays one whole launch and returns its traces. The log sink goes in before the engine is built,
// so lines logged during start-up and scene loading are captured as well.
Launch LaunchGameplay(const fs::path& prefsFile, std::uint32_t seed) {
    auto log = std::make_shared<engine::LogCapture>();
    engine::ScopedLogSink capture(log);
    engine::Prefs::OpenFile(prefsFile);
    {
        // The inner scope destroys the engine before the preferences are flushed and read, so the
        // result is what remains once the game has gone.
        engine::Engine::Options options;
        options.seed = seed;
        engine::Engine game(options);
        game.Scenes().Open("GameplayScene");
        // A Warning also ends the wait, so a failed fetch stops the pumping early and is then
        // reported with its text by the ADD_FAILURE loop below.
        const auto fetched = [&] {
            for (const auto& text : log->Texts(engine::LogLevel::Info))
                if (text.starts_with("ABTest = ")) return true;
            return !log->Texts(engine::LogLevel::Warning).empty();
        };
        EXPECT_TRUE(net_testing::PumpUntil(game, fetched));
        game.Quit();
    }
    EXPECT_TRUE(engine::Prefs::Flush());
    Launch launch{engine::Prefs::GetString("ABTest"), {}};
    for (const auto& text : log->Texts(engine::LogLevel::Info))
        if (text.find(" = ") != std::string::npos) launch.valueLines.push_back(text);
    for (const auto& w : log->Texts(engine::LogLevel::Warning)) ADD_FAILURE() << w;
    EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty());
    return launch;
}

TEST(ConfigLaunchTest, TheGameplaySceneAppliesTheFetchedConfigurationAndKeepsItsVariant) {
    engine::Log::SetConsoleEnabled(false);
    const fs::path folder = fs::path(testing::TempDir()) / "dropstep-config-launch";
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::ScopedPrefs guard;
    // Installed once around both launches, so the user properties counted at the end are the sum
    // of the two.
    auto pulse = engine::PulseRecorder::Install();

    net_testing::LoopbackServer server;
    const std::string shipped =
        engine::serialize::ReadTextFile(fs::path(DROPSTEP_ASSETS_DIR) / "config/config/Dropstep/1.0.json");
    server.Answer("/config/Dropstep/1.0.json", 200, shipped);
    Corvane::ConfigLoader::SetHostOverride(server.Url("/"));

    // Same file, different seeds: the second launch has the stored variant to go by, and its own
    // random sequence should not matter.
    const Launch first = LaunchGameplay(folder / "prefs.sqlite", 1);
    const Launch second = LaunchGameplay(folder / "prefs.sqlite", 2);
    Corvane::ConfigLoader::SetHostOverride(std::nullopt);

    // Keeping the variant does not skip the download; each launch fetches the configuration again.
    EXPECT_EQ(server.Count("/config/Dropstep/1.0.json"), 2u);
    ASSERT_TRUE(first.variant == "A" || first.variant == "B") << first.variant;
    EXPECT_EQ(second.variant, first.variant);
    EXPECT_EQ(second.valueLines, first.valueLines);
    ASSERT_EQ(first.valueLines.size(), 7u);
    // The variant line comes last of the seven, which is why waiting for it in LaunchGameplay is
    // enough to have the other six.
    EXPECT_EQ(first.valueLines.back(), "ABTest = " + first.variant);
    // Reported when drawn, not again when kept.
    std::size_t reports = 0;
    for (const auto& p : pulse->UserProperties()) reports += p.name == "ABTest";
    EXPECT_EQ(reports, 1u);
    EXPECT_EQ(engine::Prefs::GetString("FixedData"), shipped);
}

}  // namespace
