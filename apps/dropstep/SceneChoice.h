#pragma once
// Opening the scene a run asked for: --scene-file (registered under its file's name), else
// --scene (default: the loading scene, which hands over to the gameplay).
#include <optional>
#include <ostream>
#include <string>

#include "apps/dropstep/CommandLine.h"
#include "platform/core/Engine.h"

// The opened scene's name; none after saying on `out` why it could not be opened (an
// unknown name lists the known scenes).
std::optional<std::string> OpenChosenScene(engine::Engine& engine, const CommandLine& options, std::ostream& out);
