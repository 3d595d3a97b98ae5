#pragma once
// The command line of dropstep-edit.
//
//   dropstep-edit run FILE COMPONENT METHOD [--object NAME] [--seed S] [--data-dir DIR] [--assets DIR]
//   dropstep-edit validate [LIST] [--assets DIR]
//   dropstep-edit analytics [--since TIME] [--data-dir DIR]
#include <cstdint>
#include <optional>
#include <string>

struct EditOptions {
    enum class Command { Run, Validate, Analytics, Help };
    Command command = Command::Help;
    std::string file;                               // run: the scene or template file to edit
    std::string component;                          // run: the component type, by simple or full name
    std::string method;                             // run: its parameterless authoring command
    std::optional<std::string> object;              // run: the scene object carrying the component
    std::optional<std::uint32_t> seed;              // run: the shared random generator's seed
    std::optional<std::string> dataDir;             // run, analytics: the data folder
    std::optional<std::string> since;               // analytics: the earliest time shown
    std::optional<std::string> assets;              // the assets folder (default: the shipped one)
    std::string list = "levels/Levels.asset.json";  // validate: the level list, under the assets

    // Throws std::invalid_argument naming what is wrong.
    static EditOptions Parse(int argc, char** argv);
    static const char* Usage();
};
