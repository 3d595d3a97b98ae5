#pragma once
// The command line of dropstep-edit.
//
//   dropstep-edit run FILE COMPONENT METHOD [--object NAME] [--seed S] [--data-dir DIR] [--assets DIR]
//   dropstep-edit validate [LIST] [--assets DIR]
//   dropstep-edit serve DIR [--port P]
#include <cstdint>
#include <optional>
#include <string>

struct EditOptions {
    enum class Command { Run, Validate, Serve, Help };
    Command command = Command::Help;
    std::string file;                               // run: the scene or template file to edit
    std::string component;                          // run: the component type, by simple or full name
    std::string method;                             // run: its parameterless authoring command
    std::optional<std::string> object;              // run: the scene object carrying the component
    std::optional<std::uint32_t> seed;              // run: the shared random generator's seed
    std::optional<std::string> dataDir;             // run: where the preference store lives
    std::optional<std::string> assets;              // the assets folder (default: the shipped one)
    std::string list = "levels/Levels.asset.json";  // validate: the level list, under the assets
    std::string folder;                             // serve: the folder served at the root
    int port = 8080;                                // serve: the port on 127.0.0.1 (0: any free one)

    // Throws std::invalid_argument naming what is wrong.
    static EditOptions Parse(int argc, char** argv);
    static const char* Usage();
};
