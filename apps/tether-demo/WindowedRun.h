#pragma once
// The windowed run of a demo scene: the engine's window backend drives the frame loop on the
// real clock with pointer input until the window closes; with a screenshot the window is
// offscreen, frames are 1/60 s, and frame N is saved as a PNG file.
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "platform/core/Engine.h"

struct WindowedRunOptions {
    std::optional<int> frames;              // the frame to save (default 30)
    std::optional<std::string> screenshot;  // a PNG of that frame
};

// Opens the window, then the scene (`openScene` says whether it opened), and runs it; returns
// the exit code.
int RunWindowed(engine::Engine& engine, const WindowedRunOptions& options, const std::function<bool()>& openScene,
                std::ostream& err);
