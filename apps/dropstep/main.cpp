// dropstep: the game. Opens the preference store, runs the chosen scene, flushes at quit.
#include <iostream>
#include <optional>
#include <stdexcept>

#include "apps/dropstep/Autoplay.h"
#include "apps/dropstep/CommandLine.h"
#include "apps/dropstep/HeadlessRun.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace {

// The store is flushed at quit for as long as the returned subscription lives.
engine::Subscription OpenPreferences(engine::Engine& engine, const CommandLine& options) {
    const auto dataDir = options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt;
    engine::Prefs::OpenDefault(dataDir);
    return engine.Quitting.Subscribe([] { engine::Prefs::Flush(); });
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
    const engine::Subscription flushAtQuit = OpenPreferences(engine, options);
    const int status = autoplay ? RunAutoplay(engine, *autoplay, std::cout) : RunHeadless(engine, options, std::cout);
    engine.Quit();
    return status;
}
