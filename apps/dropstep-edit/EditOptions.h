#pragma once
// The command line of dropstep-edit.
//
//   dropstep-edit run FILE COMPONENT METHOD [--object NAME] [--seed S] [--data-dir DIR] [--assets DIR]
//   dropstep-edit validate [LIST] [--assets DIR]
//   dropstep-edit check SCENE [--assets DIR]
#include <cstdint>
#include <optional>
#include <string>

struct EditOptions {
    enum class Command { Run, Validate, Check, Help };
    Command command = Command::Help;
    std::string file;                               // run: the file to edit; check: the scene
    std::string component;                          // run: the component type, by simple or full name
    std::string method;                             // run: its parameterless authoring command
    std::optional<std::string> object;              // run: the scene object carrying the component
    std::optional<std::uint32_t> seed;              // run: the shared random generator's seed
    std::optional<std::string> dataDir;             // run: where the preference store lives
    std::optional<std::string> assets;              // the assets folder (default: the shipped one)
    std::string list = "levels/Levels.asset.json";  // validate: the level list, under the assets

    // Throws std::invalid_argument naming what is wrong.
    static EditOptions Parse(int argc, char** argv);
    static const char* Usage();
};
