#pragma once
// Where the game keeps its preference database: "prefs.sqlite" in the data folder. The
// data folder is, first found: the folder the program was given (its --data-dir flag),
// $DROPSTEP_DATA_DIR, $XDG_DATA_HOME/dropstep, ~/.local/share/dropstep.
#include <filesystem>
#include <optional>

namespace engine {

inline constexpr const char* PrefsFileName = "prefs.sqlite";
inline constexpr const char* DataDirVariable = "DROPSTEP_DATA_DIR";

// Empty when no folder is given and no home folder is known.
std::optional<std::filesystem::path> DataDirectory(const std::optional<std::filesystem::path>& dataDirOverride);
std::optional<std::filesystem::path> DefaultPrefsPath(const std::optional<std::filesystem::path>& dataDirOverride);

}  // namespace engine
