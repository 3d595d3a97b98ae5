#include "apps/dropstep/CommandLine.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace {

template <class Number> Number ParseNumber(std::string_view option, std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(std::string(option) + " expects a number, got '" + std::string(text) + "'");
    return value;
}

// "WxH", both at least 1.
void ParseWindowSize(std::string_view text, CommandLine& options) {
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        throw std::invalid_argument("--window expects WxH, got '" + std::string(text) + "'");
    options.windowWidth = ParseNumber<int>("--window", text.substr(0, x));
    options.windowHeight = ParseNumber<int>("--window", text.substr(x + 1));
    if (options.windowWidth < 1 || options.windowHeight < 1)
        throw std::invalid_argument("--window expects a size of at least 1x1, got '" + std::string(text) + "'");
}

}  // namespace

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " expects a value");
            return argv[++i];
        };
        if (arg == "--headless")
            options.headless = true;
        else if (arg == "--data-dir")
            options.dataDir = std::string(value());
        else if (arg == "--log")
            options.logFile = std::string(value());
        else if (arg == "--scene") {
            options.scene = std::string(value());
            options.sceneChosen = true;
        } else if (arg == "--frames") {
            options.frames = ParseNumber<int>(arg, value());
            options.framesChosen = true;
        } else if (arg == "--window")
            ParseWindowSize(value(), options);
        else if (arg == "--fullscreen")
            options.fullscreen = true;
        else if (arg == "--screenshot")
            options.screenshot = std::string(value());
        else if (arg == "--seed")
            options.seed = ParseNumber<std::uint32_t>(arg, value());
        else if (arg == "--help" || arg == "-h")
            options.help = true;
        else
            options.rest.emplace_back(arg);
    }
    if (options.frames < 0) throw std::invalid_argument("--frames must not be negative");
    return options;
}

const char* CommandLine::Usage() {
    return "usage: dropstep [--window WxH] [--fullscreen] [--data-dir DIR] [--log FILE] [--scene NAME] [--seed S]\n"
           "       dropstep --screenshot FILE.png [--frames N] [--window WxH] [--scene NAME]\n"
           "       dropstep --headless [--data-dir DIR] [--log FILE] [--scene NAME] [--frames N] [--seed S]\n"
           "  --window WxH    the window's size in pixels (default: 540x960)\n"
           "  --fullscreen    fill the screen\n"
           "  --screenshot F  render offscreen (no display needed) and save frame N as the PNG file F\n"
           "  --headless      run without window or sound for N frames and report the scene\n"
           "  --data-dir DIR  keep the preference store in DIR (default: $DROPSTEP_DATA_DIR,\n"
           "                  else $XDG_DATA_HOME/dropstep, else ~/.local/share/dropstep)\n"
           "  --log FILE      also append the log to FILE\n"
           "  --scene NAME    the scene to open (default: LoadingScene when there is one, else GameplayScene;\n"
           "                  headless: GameplayScene)\n"
           "  --frames N      frames of 1/60 s to run headless or before the screenshot (default: 180)\n"
           "  --seed S        the random seed\n";
}
