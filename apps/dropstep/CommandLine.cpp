/*
 * Turns argv into a CommandLine in a single left-to-right pass, starting from the defaults in the
 * struct. Small helpers check the text of a value before it is stored, and they report a bad one
 * by throwing std::invalid_argument, which main prints followed by Hint() before exiting with 2.
 * Arguments not recognised here are not errors yet: they collect in `rest`, from which main lets
 * SdkOptions::Extract take its own and then hands what remains to AutoplayOptions::FromArguments.
 */
#include "apps/dropstep/CommandLine.h"

#include <stdexcept>
#include <string_view>

#include "apps/common/NumberArgument.h"
#include "platform/serialize/AssetDatabase.h"

namespace {

// Only the form of the name is checked here. Whether such a scene exists is found out later, in
// OpenChosenScene, once the engine is running.
std::string SceneName(std::string_view text) {
    if (!engine::AssetDatabase::IsSceneName(text))
        throw std::invalid_argument("--scene expects a scene name, got '" + std::string(text) +
                                    "' (to open a scene file by its path, use --scene-file PATH)");
    return std::string(text);
}

// An empty folder name would silently mean "no folder": the progress would be lost.
std::string NonEmpty(std::string_view option, std::string_view text) {
    if (text.empty()) throw std::invalid_argument(std::string(option) + " expects a folder, got an empty text");
    return std::string(text);
}

// "WxH", both at least 1.
void ParseWindowSize(std::string_view text, CommandLine& options) {
    // Splits at the first 'x': "540x960" has it at index 3, giving "540" and "960". With nothing
    // after the 'x', substr(x + 1) starts exactly at the end of the text, which is allowed and
    // yields an empty height rather than an out-of-range error.
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        throw std::invalid_argument("--window expects WxH, got '" + std::string(text) + "'");
    options.windowWidth = ParseNumberArgument<int>("--window", text.substr(0, x), 0);
    options.windowHeight = ParseNumberArgument<int>("--window", text.substr(x + 1), 0);
    // Both numbers are already stored in `options` when this throws. That does no harm because
    // Parse works on a local object, which is lost with the exception, so callers never see a
    // half-checked size.
    if (options.windowWidth < 1 || options.windowHeight < 1)
        throw std::invalid_argument("--window expects a size of at least 1x1, got '" + std::string(text) + "'");
}

}  // namespace

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine options;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Consumes the argument after the current option. It captures `i` by reference, so the
        // loop's own ++i then steps past the value; call it at most once per option. `arg` still
        // names the option afterwards, since it views the argv text and not the index. The next
        // argument is taken whatever it looks like: "--log --verbose" logs to a file called
        // "--verbose".
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " expects a value");
            return argv[++i];
        };
        // Options may come in any order, and a repeated one overwrites the earlier value, so
        // "--seed 1 --seed 2" runs with 2. --help only sets a flag and parsing goes on, so a
        // malformed option after it is still reported instead of the help.
        if (arg == "--headless")
            options.headless = true;
        else if (arg == "--data-dir")
            options.dataDir = NonEmpty(arg, value());
        else if (arg == "--fresh")
            options.fresh = true;
        else if (arg == "--log")
            options.logFile = std::string(value());
        else if (arg == "--verbose")
            options.verbose = true;
        else if (arg == "--scene")
            options.scene = SceneName(value());
        else if (arg == "--scene-file")
            options.sceneFile = std::string(value());
        else if (arg == "--frames")
            options.frames = ParseNumberArgument<int>(arg, value(), 0);
        else if (arg == "--window")
            ParseWindowSize(value(), options);
        else if (arg == "--fullscreen")
            options.fullscreen = true;
        else if (arg == "--screenshot")
            options.screenshot = std::string(value());
        else if (arg == "--seed")
            options.seed = ParseNumberArgument<std::uint32_t>(arg, value(), 0);
        else if (arg == "--notifications")
            options.listNotifications = true;
        else if (arg == "--config-host")
            options.configHost = std::string(value());
        else if (arg == "--offline")
            options.offline = true;
        else if (arg == "--help" || arg == "-h")
            options.help = true;
        else
            options.rest.emplace_back(arg);
    }
    // Checked after the loop so that the order of the two options does not matter.
    if (options.fresh && options.dataDir)
        throw std::invalid_argument("--fresh and --data-dir exclude each other (--fresh keeps no store)");
    return options;
}

// The defaults quoted here (540x960, 180 frames, LoadingScene) are plain text repeating the
// initialisers in CommandLine, so a change to one needs the same change in the other. The text
// ends with a newline because main prints the usage of SdkOptions and AutoplayOptions straight
// after it.
const char* CommandLine::Usage() {
    return "usage: dropstep [--window WxH] [--fullscreen] [--data-dir DIR | --fresh] [--log FILE] [--verbose]\n"
           "                [--scene NAME | --scene-file PATH] [--seed S] [--config-host URL] [--offline]\n"
           "       dropstep --screenshot FILE.png [--frames N] [--window WxH] [--scene NAME] ...\n"
           "       dropstep --headless [--frames N] ...\n"
           "       dropstep --notifications\n"
           "  --window WxH       the window's size in pixels (default: 540x960)\n"
           "  --fullscreen       fill the screen\n"
           "  --screenshot FILE  render offscreen (no display needed) and save frame N as a PNG file\n"
           "  --headless         run without window or sound for N frames and report the scene\n"
           "  --data-dir DIR     keep the preference store in DIR (default: $DROPSTEP_DATA_DIR,\n"
           "                     else $XDG_DATA_HOME/dropstep, else ~/.local/share/dropstep)\n"
           "  --fresh            start from an empty preference store and keep nothing of the run\n"
           "  --log FILE         also append the whole log to FILE\n"
           "  --verbose          show the whole log on the console in every mode\n"
           "  --scene NAME       the scene to open, by name: <assets>/scenes/NAME.scene.json\n"
           "                     (default: LoadingScene, which hands over to GameplayScene;\n"
           "                     TemplateLoadingScene opens the service kit's IntegrationDemoScene)\n"
           "  --scene-file PATH  open this scene file instead\n"
           "  --frames N         frames of 1/60 s to run headless or before the screenshot (default: 180)\n"
           "  --seed S           the random seed\n"
           "  --notifications    list the scheduled local notifications and when they show\n"
           "  --config-host URL  fetch the remote configuration from URL (a static host, e.g.\n"
           "                     dropstep-edit serve assets/config) instead of the scene's host\n"
           "  --offline          the network reads as not reachable (no ads load, no fetches)\n"
           "environment:\n"
           "  DROPSTEP_ASSETS    the assets folder (default: the assets folder of the source tree)\n"
           "  DROPSTEP_DATA_DIR  the preference store's folder when --data-dir is not given\n";
}

const char* CommandLine::Hint() { return "Try 'dropstep --help' for the options."; }
