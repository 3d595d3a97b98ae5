/*
 * Parses the autoplay options and drives a bot through a run of levels. RunAutoplay opens the
 * scene, then plays level after level through one LevelRunner, while LevelManager supplies the
 * current level number and the default run length. PlayOne compares each result with the one
 * wanted, and the first mismatch ends the run with code 1 and no summary. Exceptions are caught
 * here and reported on the same stream.
 */
#include "apps/dropstep/Autoplay.h"

#include <exception>
#include <stdexcept>
#include <string_view>

#include "apps/common/NumberArgument.h"
#include "gameplay/LevelManager.h"
#include "gameplay/bot/LevelRunner.h"
#include "platform/core/Engine.h"

namespace {

constexpr const char* kScene = "GameplayScene";

// Plays one level to the result the run wants and prints its line; false when it ended
// otherwise.
bool PlayOne(LevelRunner& runner, bool toWin, std::ostream& out) {
    const LevelRunResult result = runner.Play(toWin);
    out << LevelRunner::Describe(result) << "\n";
    // A planned loss that is lost counts as success, and one that is accidentally won as failure.
    return result.won == toWin;
}

}  // namespace

std::optional<AutoplayOptions> AutoplayOptions::FromArguments(const std::vector<std::string>& arguments) {
    AutoplayOptions options;
    bool autoplay = false;
    // Kept until the loop is done because --autoplay may come after the options that need it.
    // "--levels 3" alone ends in "--levels needs --autoplay".
    std::string needsAutoplay;  // the first option that only means something with --autoplay
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Steps i onto the value, so the loop does not take it for an option.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw std::invalid_argument(arg + " expects a value");
            return arguments[++i];
        };
        if (arg == "--autoplay") {
            autoplay = true;
            // Skips the line at the end of the loop, which would record --autoplay as needing
            // itself.
            continue;
        }
        if (arg == "--levels")
            options.levels = ParseNumberArgument<int>(arg, value(), 1);
        else if (arg == "--lose-at")
            options.loseAt = ParseNumberArgument<int>(arg, value(), 1);
        else
            throw std::invalid_argument("unknown option '" + arg + "'");
        if (needsAutoplay.empty()) needsAutoplay = arg;
    }
    if (!autoplay && !needsAutoplay.empty()) throw std::invalid_argument(needsAutoplay + " needs --autoplay");
    return autoplay ? std::optional(options) : std::nullopt;
}

const char* AutoplayOptions::Usage() {
    return "       dropstep --headless --autoplay [--levels N] [--lose-at K] [--seed S] [--data-dir DIR | --fresh]\n"
           "  --autoplay      a bot plays the gameplay scene from the stored level on, one line per level\n"
           "  --levels N      levels to win (default: the length of the level list)\n"
           "  --lose-at K     lose the first attempt at level K on purpose, then retry it\n"
           "  The console shows one line per level and the summary; the whole log goes to --log FILE,\n"
           "  else to a temporary file named when the run fails (--verbose shows it on the console).\n";
}

int RunAutoplay(engine::Engine& engine, const AutoplayOptions& options, std::ostream& out) {
    try {
        engine.Scenes().Open(kScene);
        // One frame runs before the runner is made and LevelManager is asked for.
        engine.Step(LevelRunner::kFrameSeconds);
        LevelRunner runner(engine);
        // value_or evaluates its argument even when --levels is given, so the level manager and
        // its list must exist either way.
        const int levels = options.levels.value_or(static_cast<int>(LevelManager::Required().LevelsSO->Levels.size()));
        int won = 0;
        for (int played = 0; played < levels; ++played) {
            // An unset loseAt equals no number, so the branch is skipped. The lost attempt is
            // extra and does not count towards levels: starting at level 1, --levels 3 --lose-at 2
            // plays four attempts, level 2 twice, and still reports 3 wins.
            if (options.loseAt == LevelManager::Required().LevelNumber() && !PlayOne(runner, false, out)) return 1;
            if (!PlayOne(runner, true, out)) return 1;
            ++won;
        }
        out << "autoplay: won " << won << " of " << levels << " levels\n";
        return 0;
    } catch (const std::exception& e) {
        out << "autoplay: " << e.what() << "\n";
        // The message is printed in either case; only the exit code depends on the quit request.
        return engine.QuitRequested() ? 0 : 1;  // closing the window that shows the bot is no failure
    }
}
