/*
 * Passes static calls on to the current engine and works out where the application's data goes.
 */
#include "platform/core/Application.h"

#include <cstdlib>

#include "platform/core/Engine.h"

namespace engine {

const std::string& Application::ProductName() { return Engine::Current().ProductName(); }

void Application::Quit() { Engine::Current().RequestQuit(); }

bool Application::IsPaused() { return Engine::Current().Paused(); }

std::string DefaultDataPath() {
    // The first variable that is set and not empty wins; with only HOME=/h the result is
    // /h/.local/share/dropstep.
    if (const char* dir = std::getenv("DROPSTEP_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/dropstep";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/dropstep";
    return ".dropstep";
}

std::string Application::DataFolder() {
    const std::string& configured = Engine::Current().DataPath();
    // A path configured on the engine comes before every environment variable.
    return configured.empty() ? DefaultDataPath() : configured;
}

}  // namespace engine
