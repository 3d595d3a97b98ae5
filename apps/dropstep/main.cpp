// dropstep: the game. Opens the preference store, runs the chosen scene, flushes at quit.
#include <iostream>
#include <optional>
#include <stdexcept>

#include "apps/dropstep/Autoplay.h"
#include "apps/dropstep/CommandLine.h"
#include "apps/dropstep/HeadlessRun.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/Prefs.h"
#include "services/config/ConfigLoader.h"

namespace {

void OpenPreferences(engine::Engine& engine, const CommandLine& options) {
    const auto dataDir = options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt;
    engine::Prefs::OpenDefault(dataDir);
    engine.Quitting.Add(engine::HandlerKey::Token(&engine, "prefs"), [] { engine::Prefs::Flush(); });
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
    try {
        options = CommandLine::Parse(argc, argv);
        autoplay = AutoplayOptions::FromArguments(options.rest);
    } catch (const std::invalid_argument& e) {
        std::cerr << "dropstep: " << e.what() << "\n" << CommandLine::Usage() << AutoplayOptions::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << CommandLine::Usage() << AutoplayOptions::Usage();
        return 0;
    }

    std::optional<engine::ScopedLogSink> fileLog;
    if (options.logFile) {
        auto sink = std::make_shared<engine::FileLogSink>(*options.logFile);
        if (!sink->IsOpen()) {
            std::cerr << "dropstep: cannot write the log file '" << *options.logFile << "'\n";
            return 2;
        }
        fileLog.emplace(sink);
    }

    engine::Engine::Options settings;
    settings.seed = options.seed;
    if (options.dataDir) settings.dataPath = *options.dataDir;
    engine::Engine engine(settings);
    OpenPreferences(engine, options);
    SetUpNetwork(engine, options);
    const int status = autoplay ? RunAutoplay(engine, *autoplay, std::cout) : RunHeadless(engine, options, std::cout);
    engine.Quit();
    return status;
}
