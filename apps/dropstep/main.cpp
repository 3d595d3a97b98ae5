// dropstep: the game. Opens the preference store, runs the chosen scene in a window (or
// headless), flushes at quit.
#include <iostream>
#include <optional>
#include <stdexcept>

#include "apps/dropstep/Autoplay.h"
#include "apps/dropstep/CommandLine.h"
#include "apps/dropstep/DesktopSdks.h"
#include "apps/dropstep/HeadlessRun.h"
#include "apps/dropstep/RunLog.h"
#include "apps/dropstep/WindowedRun.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/DesktopNotifications.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/Prefs.h"
#include "services/config/ConfigLoader.h"

namespace {

// Says at once when the progress of this run cannot be kept, and why. The store is flushed
// at quit for as long as the returned subscription lives.
engine::Subscription OpenPreferences(engine::Engine& engine, const CommandLine& options) {
    const auto dataDir = options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt;
    const auto path = engine::Prefs::OpenDefault(dataDir);
    const std::string problem = path ? engine::Prefs::Store().SaveProblem() : "no data folder is known";
    if (!problem.empty()) std::cerr << "dropstep: progress will not be kept: " << problem << "\n";
    return engine.Quitting.Subscribe([] { engine::Prefs::Flush(); });
}

void SetUpNetwork(engine::Engine& engine, const CommandLine& options) {
    if (options.configHost) Corvane::ConfigLoader::SetHostOverride(*options.configHost);
    if (options.offline) engine::Network::SetOverride(engine::NetworkReachability::NotReachable);
    // Each frame stands for 1/60 s: the network gets that long to answer, as it would in play.
    engine::HttpClient::Of(engine).SetFrameWait(1.0 / 60.0);
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine options;
    std::optional<AutoplayOptions> autoplay;
    SdkOptions sdks;
    try {
        options = CommandLine::Parse(argc, argv);
        sdks = SdkOptions::Extract(options.rest);
        autoplay = AutoplayOptions::FromArguments(options.rest);
    } catch (const std::invalid_argument& e) {
        std::cerr << "dropstep: " << e.what() << "\n" << CommandLine::Hint() << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << CommandLine::Usage() << SdkOptions::Usage() << AutoplayOptions::Usage();
        return 0;
    }

    std::optional<RunLog> log;
    try {
        log.emplace(options.logFile, autoplay && !options.verbose);
    } catch (const std::runtime_error& e) {
        std::cerr << "dropstep: " << e.what() << "\n";
        return 2;
    }

    engine::Engine::Options settings;
    settings.seed = options.seed;
    // A played window runs on the machine's clock; every other run steps frames of 1/60 s.
    if (!options.headless && !options.screenshot && !autoplay) settings.clock = std::make_shared<engine::SteadyClock>();
    if (options.dataDir) settings.dataPath = *options.dataDir;
    engine::Engine engine(settings);
    if (options.listNotifications) {
        engine::ListNotifications(engine::NotificationSchedule(engine::Application::DataFolder() + "/" +
                                                               engine::NotificationSchedule::FileName),
                                  std::cout);
        return 0;
    }
    // A fresh run keeps the in-memory store the program starts with.
    engine::Subscription flushAtQuit;
    if (!options.fresh) flushAtQuit = OpenPreferences(engine, options);
    engine::DesktopNotifications::InstallForDataFolder();
    SetUpNetwork(engine, options);
    try {
        InstallDesktopSdks(sdks, options.headless);
    } catch (const std::exception& e) {
        std::cerr << "dropstep: " << e.what() << "\n";
        return 2;
    }
    int status = 0;
    if (!options.headless)
        status = RunWindowed(engine, options, autoplay, std::cout);
    else
        status = autoplay ? RunAutoplay(engine, *autoplay, std::cout) : RunHeadless(engine, options, std::cout);
    engine.Quit();
    int result = status;
    if (!engine::Prefs::Flush()) {
        std::cerr << "dropstep: progress was not saved: " << engine::Prefs::Store().SaveProblem() << "\n";
        if (result == 0) result = 1;
    }
    if (result != 0 && log->File()) {
        log->Keep();
        std::cerr << "dropstep: the run failed (its whole log is in " << log->File()->string() << ")\n";
    }
    return result;
}
