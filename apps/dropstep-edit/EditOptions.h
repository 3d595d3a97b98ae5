#pragma once
// The command line of dropstep-edit.
//
//   dropstep-edit run FILE COMPONENT METHOD [--out COPY] [--object NAME] [--seed S] [--data-dir DIR]
//                     [--assets DIR]
//   dropstep-edit validate [LIST] [--allow-unreachable-coins] [--assets DIR]
//   dropstep-edit check SCENE [--assets DIR]
//   dropstep-edit create TYPE FILE [--assets DIR]
//   dropstep-edit analytics [--since TIME] [--data-dir DIR]
//   dropstep-edit serve DIR [--port P]
//
// FILE, COPY, LIST and DIR are paths from the current folder.
#include <cstdint>
#include <optional>
#include <string>

struct EditOptions {
    enum class Command { Run, Validate, Check, Create, Analytics, Serve, Help };
    Command command = Command::Help;
    std::string file;                    // run: the file to edit; create: the asset file; check: the scene
    std::string component;               // run: the component type; create: the asset type
    std::string method;                  // run: its parameterless authoring command
    std::optional<std::string> out;      // run: where the edited file goes (default: back to FILE)
    std::optional<std::string> object;   // run: the scene object carrying the component
    std::optional<std::uint32_t> seed;   // run: the shared random generator's seed
    std::optional<std::string> dataDir;  // run, analytics: the data folder
    std::optional<std::string> since;    // analytics: the earliest time shown
    std::optional<std::string> assets;   // the assets folder (default: the shipped one)
    std::optional<std::string> list;     // validate: the level list (default: the assets' one)
    bool allowUnreachableCoins = false;  // validate: a coin out of reach does not fail its level
    std::string folder;                  // serve: the folder served at the root
    std::uint16_t port = 8080;           // serve: the port on 127.0.0.1 (0: any free one)

    // Throws std::invalid_argument naming what is wrong.
    static EditOptions Parse(int argc, char** argv);
    static const char* Usage();
    // The line that follows an argument error instead of the whole usage.
    static const char* Hint();
};
