#pragma once
// The game in a window: the window, its renderer and the sound are opened, then the chosen
// scene runs until the window closes. With --autoplay the bot plays in the window for a
// person to watch. With --screenshot the window is offscreen, frames are 1/60 s, and frame
// N is saved as a PNG file (the run ends there, or with the bot's levels under --autoplay).
#include <optional>
#include <ostream>

#include "apps/dropstep/Autoplay.h"
#include "apps/dropstep/CommandLine.h"
#include "platform/core/Engine.h"

// Returns the process exit code: 0 when the game ran (and the picture was saved).
int RunWindowed(engine::Engine& engine, const CommandLine& options, const std::optional<AutoplayOptions>& autoplay,
                std::ostream& out);
