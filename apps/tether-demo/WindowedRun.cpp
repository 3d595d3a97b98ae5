/*
 * Chooses between two runs of the same backend: on screen until the window closes, or offscreen
 * until one frame is saved. The window is opened before the scene callback runs, and the
 * screenshot system is added only once the scene is open. The result is 2 without a display or a
 * scene, and 1 after an exception.
 */
#include "apps/tether-demo/WindowedRun.h"

#include <exception>
#include <memory>

#include "platform/backend/WindowRun.h"

namespace {

constexpr int kScreenshotFrame = 30;

}  // namespace

int RunWindowed(engine::Engine& engine, const WindowedRunOptions& options, const std::function<bool()>& openScene,
                std::ostream& err) {
    // Only the on-screen run needs a display, so a screenshot run goes ahead without one.
    if (!options.screenshot && !engine::HasDisplay()) {
        err << "tether-demo: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset);"
               " use --headless, or --screenshot FILE.png\n";
        return 2;
    }
    try {
        engine::WindowSettings settings;
        settings.offscreen = options.screenshot.has_value();
        settings.title = "Tether demos";
        engine::WindowBackend& window = engine::WindowBackend::Open(engine, settings);
        if (!openScene()) return 2;
        if (!options.screenshot) {
            engine::RunUntilClosed(engine);
            return 0;
        }
        const auto screenshot = std::make_shared<engine::ScreenshotAt>(
            window, *options.screenshot, options.frames.value_or(kScreenshotFrame), "tether-demo", err);
        engine.AddSystem(screenshot);
        return engine::RunToScreenshot(engine, *screenshot);
    } catch (const std::exception& e) {
        err << "tether-demo: " << e.what() << "\n";
        return 1;
    }
}
