#include "apps/dropstep-edit/EditOptions.h"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

std::uint32_t ParseSeed(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("--seed expects a whole number, got '" + std::string(text) + "'");
    return value;
}

}  // namespace

EditOptions EditOptions::Parse(int argc, char** argv) {
    EditOptions options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " expects a value");
            return argv[++i];
        };
        if (arg == "--object")
            options.object = value();
        else if (arg == "--seed")
            options.seed = ParseSeed(value());
        else if (arg == "--data-dir")
            options.dataDir = value();
        else if (arg == "--assets")
            options.assets = value();
        else if (arg == "--help" || arg == "-h")
            return options;
        else if (arg.starts_with("--"))
            throw std::invalid_argument("unknown option '" + std::string(arg) + "'");
        else
            positional.emplace_back(arg);
    }
    if (positional.empty()) return options;
    const std::string& command = positional.front();
    if (command == "run") {
        if (positional.size() != 4) throw std::invalid_argument("run expects FILE COMPONENT METHOD");
        options.command = Command::Run;
        options.file = positional[1];
        options.component = positional[2];
        options.method = positional[3];
    } else if (command == "validate") {
        if (positional.size() > 2) throw std::invalid_argument("validate expects at most a level list");
        options.command = Command::Validate;
        if (positional.size() == 2) options.list = positional[1];
    } else if (command == "check") {
        if (positional.size() != 2) throw std::invalid_argument("check expects SCENE");
        options.command = Command::Check;
        options.file = positional[1];
    } else {
        throw std::invalid_argument("unknown command '" + command + "'");
    }
    return options;
}

const char* EditOptions::Usage() {
    return "usage: dropstep-edit run FILE COMPONENT METHOD [--object NAME] [--seed S] [--data-dir DIR] [--assets DIR]\n"
           "       dropstep-edit validate [LIST] [--assets DIR]\n"
           "       dropstep-edit check SCENE [--assets DIR]\n"
           "  run       loads a scene or template file, calls the component's authoring command\n"
           "            (e.g. Generator AddBlock, LevelManager ResetLevel) and writes the file back;\n"
           "            --seed seeds the shared random generator, --data-dir names the preference\n"
           "            store's folder, which is flushed afterwards\n"
           "  validate  checks every level of the list (default levels/Levels.asset.json): it loads,\n"
           "            its victory cube can be reached from the ball's start by hops, and each coin\n"
           "            is reported as reachable or not; fails naming each level that cannot be won\n"
           "  check     loads the scene (a name or a *.scene.json path), runs a few frames headless and\n"
           "            lists every binding, event binding and style binding that does not resolve,\n"
           "            with the object's path, the component, the member path and the reason;\n"
           "            fails when any does\n";
}
