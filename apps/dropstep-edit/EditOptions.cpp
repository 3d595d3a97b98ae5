/*
 * Turns the argument list into one EditOptions value and holds the help texts. Parse works in two
 * passes: the loop stores options and collects the other words, then the first of those words
 * selects the command and fixes how many must follow. Options may therefore stand before or after
 * the command, and checks that depend on the command wait until the end. The result is a plain
 * value; files and folders are not looked at here.
 */
#include "apps/dropstep-edit/EditOptions.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include "apps/common/NumberArgument.h"

EditOptions EditOptions::Parse(int argc, char** argv) {
    // The command starts as Help and stays so until a command word is recognised.
    EditOptions options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Fetches the word after the current option and moves i onto it, so the loop does not read
        // it again as an argument. The word is taken as it is, even when it starts with "--".
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " expects a value");
            return argv[++i];
        };
        // Each option overwrites its field, so the last of several repeats counts. The number type
        // sets the upper limit: --port 70000 is out of range (0 to 65535), while --port -1 is
        // reported as no whole number, since an unsigned parse accepts no minus sign. --help
        // returns at once with the command still Help, so the words after it are not examined, but
        // an error before it still throws. Only words starting with "--" are rejected as unknown
        // options; the rest become positional.
        if (arg == "--object")
            options.object = value();
        else if (arg == "--seed")
            options.seed = ParseNumberArgument<std::uint32_t>(arg, value(), 0);
        else if (arg == "--data-dir")
            options.dataDir = value();
        else if (arg == "--since")
            options.since = value();
        else if (arg == "--assets")
            options.assets = value();
        else if (arg == "--out")
            options.out = value();
        else if (arg == "--allow-unreachable-coins")
            options.allowUnreachableCoins = true;
        else if (arg == "--port")
            options.port = ParseNumberArgument<std::uint16_t>(arg, value(), 0);
        else if (arg == "--help" || arg == "-h")
            return options;
        else if (arg.starts_with("--"))
            throw std::invalid_argument("unknown option '" + std::string(arg) + "'");
        else
            positional.emplace_back(arg);
    }
    // Reached by an empty list of words or by options alone, such as "--seed 3".
    if (positional.empty()) throw std::invalid_argument("no command given (run, validate, create or analytics)");
    const std::string& command = positional.front();
    if (command == "run") {
        // The counts include the command word itself: run plus FILE, COMPONENT and METHOD makes 4.
        if (positional.size() != 4) throw std::invalid_argument("run expects FILE COMPONENT METHOD");
        options.command = Command::Run;
        options.file = positional[1];
        options.component = positional[2];
        options.method = positional[3];
    } else if (command == "validate") {
        if (positional.size() > 2) throw std::invalid_argument("validate expects at most a level list");
        options.command = Command::Validate;
        // Without a LIST the field stays unset, which makes ValidateCommand fall back to the
        // shipped list.
        if (positional.size() == 2) options.list = positional[1];
    } else if (command == "create") {
        if (positional.size() != 3) throw std::invalid_argument("create expects TYPE FILE");
        options.command = Command::Create;
        // TYPE shares the component field with run, and comes before FILE here, whereas run takes
        // its file first.
        options.component = positional[1];
        options.file = positional[2];
    } else if (command == "analytics") {
        if (positional.size() != 1) throw std::invalid_argument("analytics takes no arguments besides its options");
        options.command = Command::Analytics;
    } else if (command == "serve") {
        if (positional.size() != 2) throw std::invalid_argument("serve expects DIR");
        options.command = Command::Serve;
        options.folder = positional[1];
    } else if (command == "check") {
        if (positional.size() != 2) throw std::invalid_argument("check expects SCENE");
        options.command = Command::Check;
        options.file = positional[1];
    } else {
        throw std::invalid_argument("unknown command '" + command + "'");
    }
    // These two options would change what the user expects to be written or to pass, so they are
    // refused elsewhere. The remaining options are accepted with every command, and a command that
    // has no use for one does not read it.
    if (options.command != Command::Run && options.out) throw std::invalid_argument("--out belongs to run");
    if (options.command != Command::Validate && options.allowUnreachableCoins)
        throw std::invalid_argument("--allow-unreachable-coins belongs to validate");
    return options;
}

// One string literal, ending in a newline, so callers print it unchanged. It repeats defaults held
// elsewhere, which have to be kept in step by hand: port 8080 from EditOptions and
// levels/Levels.asset.json from ValidateCommand.cpp.
const char* EditOptions::Usage() {
    return "usage: dropstep-edit run FILE COMPONENT METHOD [--out COPY] [--object NAME] [--seed S]\n"
           "                        [--data-dir DIR] [--assets DIR]\n"
           "       dropstep-edit validate [LIST] [--allow-unreachable-coins] [--assets DIR]\n"
           "       dropstep-edit check SCENE [--assets DIR]\n"
           "       dropstep-edit create TYPE FILE [--assets DIR]\n"
           "       dropstep-edit analytics [--since TIME] [--data-dir DIR]\n"
           "       dropstep-edit serve DIR [--port P]\n"
           "  run       loads a scene or template file, calls the component's authoring command\n"
           "            (e.g. Generator AddBlock, LevelManager ResetLevel, HTTPSender ResendAll) and\n"
           "            writes the file back, or to COPY with --out; --seed seeds the shared random\n"
           "            generator, --data-dir names the preference store's folder, flushed afterwards\n"
           "  validate  checks every level of the list (default: levels/Levels.asset.json under the\n"
           "            assets folder): it loads, its victory cube can be reached from the ball's start\n"
           "            by hops, and every coin can be touched by some hop sequence; reports each level\n"
           "            and fails when any failed (--allow-unreachable-coins lets coins out of reach\n"
           "            pass, for levels being worked on)\n"
           "  check     loads the scene (a name or a *.scene.json path), runs a few frames headless and\n"
           "            lists every binding, event binding and style binding that does not resolve,\n"
           "            with the object's path, the component, the member path and the reason;\n"
           "            fails when any does\n"
           "  create    writes a new asset file (*.asset.json) of an asset type with its defaults,\n"
           "            e.g. create Corvane.VibrationProcessor assets/device/Buzz.asset.json\n"
           "  analytics prints the events the analytics SDKs recorded in the data folder, oldest\n"
           "            first; --since keeps those at or after an ISO UTC time such as 2026-12-24T10:30\n"
           "  serve     serves the files under DIR over HTTP on 127.0.0.1:P (default 8080; 0 picks a\n"
           "            free port), e.g. assets/config for dropstep --config-host; Ctrl+C stops\n"
           "  FILE, COPY, LIST and DIR are paths from the current folder.\n"
           "  --assets DIR  the assets folder (default: $DROPSTEP_ASSETS, else the shipped one)\n";
}

// Has no newline at its end; main adds one.
const char* EditOptions::Hint() { return "Try 'dropstep-edit --help' for the commands and options."; }
