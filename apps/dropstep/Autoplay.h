#pragma once
// `dropstep --headless --autoplay [--levels N] [--lose-at K]`: opens the gameplay scene and
// lets a bot play it through the normal controls and taps, one line per level played.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

struct AutoplayOptions {
    std::optional<int> levels;  // levels to win (default: as many as the level list holds)
    std::optional<int> loseAt;  // the displayed level number whose first attempt is lost on purpose

    // The autoplay options among the program's remaining arguments; none without --autoplay.
    // Throws std::invalid_argument naming an option that is unknown or malformed.
    static std::optional<AutoplayOptions> FromArguments(const std::vector<std::string>& arguments);
    static const char* Usage();
};

// Returns the exit code: 0 when every level ended as planned.
int RunAutoplay(engine::Engine& engine, const AutoplayOptions& options, std::ostream& out);
