#pragma once
// The windowed run of a demo scene: the engine's window backend drives the frame loop with
// real input until the window closes (or for a number of frames, saving a screenshot).
#include <optional>
#include <ostream>
#include <string>

#include "platform/core/Engine.h"

struct WindowedRunOptions {
    std::optional<int> frames;              // none: until the window closes
    std::optional<std::string> screenshot;  // a PNG of the last frame
};

// Runs the engine's active scene in a window; returns the exit code. A build without a window
// backend says so and returns 3.
int RunWindowed(engine::Engine& engine, const WindowedRunOptions& options, std::ostream& err);
