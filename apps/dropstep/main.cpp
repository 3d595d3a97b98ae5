// dropstep: the game. Opens the preference store, runs the chosen scene in a window (or
// headless), flushes at quit.
#include <iostream>
#include <optional>
#include <stdexcept>

#include "apps/dropstep/Autoplay.h"
#include "apps/dropstep/CommandLine.h"
#include "apps/dropstep/HeadlessRun.h"
#include "apps/dropstep/WindowedRun.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace {

void OpenPreferences(engine::Engine& engine, const CommandLine& options) {
    const auto dataDir = options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt;
    engine::Prefs::OpenDefault(dataDir);
    engine.Quitting.Add(engine::HandlerKey::Token(&engine, "prefs"), [] { engine::Prefs::Flush(); });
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
    // A played window runs on the machine's clock; every other run steps frames of 1/60 s.
    if (!options.headless && !options.screenshot && !autoplay) settings.clock = std::make_shared<engine::SteadyClock>();
    if (options.dataDir) settings.dataPath = *options.dataDir;
    engine::Engine engine(settings);
    OpenPreferences(engine, options);
    int status = 0;
    if (!options.headless)
        status = RunWindowed(engine, options, autoplay, std::cout);
    else
        status = autoplay ? RunAutoplay(engine, *autoplay, std::cout) : RunHeadless(engine, options, std::cout);
    engine.Quit();
    return status;
}
