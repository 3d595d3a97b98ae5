/*
 * Parses the tether-demo arguments into a mode, a scene and the run's settings, throwing
 * std::invalid_argument on bad input. Unlike dropstep's parser, it rejects unknown "--" options at
 * once.
 */
#include "apps/tether-demo/DemoOptions.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace {

int ParseFrames(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12x". Empty text and numbers too large for int come back as errors; "-5" parses and is
    // refused by the sign check, while 0 is accepted.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw std::invalid_argument("--frames expects a whole number, got '" + std::string(text) + "'");
    return value;
}

}  // namespace

DemoOptions DemoOptions::Parse(int argc, char** argv) {
    DemoOptions options;
    bool sceneGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " expects a value");
            return argv[++i];
        };
        if (arg == "--headless") {
            // Applies only while the mode is still Window, so "--check X --headless" remains a
            // check. The other mode options overwrite each other, and the last one wins.
            if (options.mode == Mode::Window) options.mode = Mode::Headless;
        } else if (arg == "--frames") {
            options.frames = ParseFrames(value());
        } else if (arg == "--screenshot") {
            options.screenshot = value();
        } else if (arg == "--check") {
            options.mode = Mode::Check;
            options.scene = value();
            // The scene of --check counts as the one scene allowed, so a bare name after it is
            // refused.
            sceneGiven = true;
        } else if (arg == "--list") {
            options.mode = Mode::List;
        } else if (arg == "--help" || arg == "-h") {
            // These tests have to stay after the known options, since they catch whatever starts
            // with "--".
            options.mode = Mode::Help;
        } else if (arg.starts_with("--")) {
            throw std::invalid_argument("unknown option '" + std::string(arg) + "'");
        } else if (sceneGiven) {
            throw std::invalid_argument("one scene at a time, got '" + std::string(arg) + "' too");
        } else {
            options.scene = std::string(arg);
            sceneGiven = true;
        }
    }
    return options;
}

// The default for --frames depends on the mode (120, 30 or 5), and Parse fills in none of them.
const char* DemoOptions::Usage() {
    return "usage: tether-demo [SCENE] [--headless] [--frames N] [--screenshot FILE.png]\n"
           "       tether-demo --check SCENE [--frames N]\n"
           "       tether-demo --list\n"
           "  SCENE         a demo scene to open (default: TetherDemoMenu, the menu of demos)\n"
           "  --headless    run without a window for --frames frames of 1/60 s (default 120)\n"
           "  --screenshot  render offscreen (no display needed) and save frame --frames\n"
           "                (default 30) as a PNG\n"
           "  --check       load the scene (a name or a *.scene.json path), run --frames frames\n"
           "                (default 5) headless and list every binding, event binding and style\n"
           "                binding that does not resolve; exits 1 when any failed\n"
           "  --list        the demo scenes\n";
}
