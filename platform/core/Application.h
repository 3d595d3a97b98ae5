#pragma once
// The running application: its product name, quitting, and the user's data folder.
#include <string>

namespace engine {

class Application {
public:
    static const std::string& ProductName();
    // Asks the running loop to quit after this frame; the quit sequence then runs.
    static void Quit();
    // The user's data folder: the engine's setting, else $DROPSTEP_DATA_DIR, else
    // $XDG_DATA_HOME/dropstep, else ~/.local/share/dropstep.
    static std::string DataFolder();
    static bool IsPaused();
};

// The data folder as resolved from the environment alone (see DataFolder).
std::string DefaultDataPath();

}  // namespace engine
