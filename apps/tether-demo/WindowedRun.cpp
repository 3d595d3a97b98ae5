#include "apps/tether-demo/WindowedRun.h"

int RunWindowed(engine::Engine&, const WindowedRunOptions& options, std::ostream& err) {
    // The window backend (SDL2 + OpenGL) plugs in here: open a window on the engine, run its
    // frame loop with the real clock and pointer input, and save `options.screenshot` after the
    // last frame.
    err << "tether-demo: this build has no window backend; run with --headless or --check";
    if (options.screenshot) err << " (no screenshot written)";
    err << "\n";
    return 3;
}
