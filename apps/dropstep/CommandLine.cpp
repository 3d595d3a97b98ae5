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
        else if (arg == "--scene")
            options.scene = std::string(value());
        else if (arg == "--frames")
            options.frames = ParseNumber<int>(arg, value());
        else if (arg == "--seed")
            options.seed = ParseNumber<std::uint32_t>(arg, value());
        else if (arg == "--config-host")
            options.configHost = std::string(value());
        else if (arg == "--offline")
            options.offline = true;
        else if (arg == "--help" || arg == "-h")
            options.help = true;
        else
            options.rest.emplace_back(arg);
    }
    if (options.frames < 0) throw std::invalid_argument("--frames must not be negative");
    return options;
}

const char* CommandLine::Usage() {
    return "usage: dropstep [--headless] [--data-dir DIR] [--log FILE] [--scene NAME] [--frames N] [--seed S]\n"
           "                [--config-host URL] [--offline]\n"
           "  --data-dir DIR  keep the preference store in DIR (default: $DROPSTEP_DATA_DIR,\n"
           "                  else $XDG_DATA_HOME/dropstep, else ~/.local/share/dropstep)\n"
           "  --log FILE      also append the log to FILE\n"
           "  --scene NAME    the scene to open (default: GameplayScene)\n"
           "  --frames N      frames of 1/60 s to run headless (default: 180)\n"
           "  --seed S        the random seed\n"
           "  --config-host URL  fetch the remote configuration from URL (a static host, e.g.\n"
           "                  dropstep-edit serve assets/config) instead of the scene's host\n"
           "  --offline       the network reads as not reachable\n";
}
