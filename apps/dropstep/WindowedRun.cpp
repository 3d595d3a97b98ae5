/*
 * Runs the game through a window backend in one of three ways: played until closed, driven by the
 * autoplay bot, or rendered offscreen for a screenshot, which can be combined with the bot.
 * Exceptions are turned into a message and exit code 1.
 */
#include "apps/dropstep/WindowedRun.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "apps/dropstep/SceneChoice.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/backend/WindowRun.h"
#include "platform/core/Scenes.h"
#include "platform/serialize/AssetDatabase.h"

namespace {

engine::WindowSettings SettingsFrom(const CommandLine& options) {
    engine::WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    // An offscreen picture keeps the size from --window, so --fullscreen is ignored for it.
    settings.fullscreen = options.fullscreen && !options.screenshot;
    settings.offscreen = options.screenshot.has_value();
    return settings;
}

}  // namespace

int RunWindowed(engine::Engine& engine, const CommandLine& options, const std::optional<AutoplayOptions>& autoplay,
                std::ostream& out) {
    if (!options.screenshot && !autoplay && !engine::HasDisplay()) {
        out << "dropstep: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset);"
               " use --headless, or --screenshot FILE.png\n";
        return 2;
    }
    try {
        engine::WindowBackend& window = engine::WindowBackend::Open(engine, SettingsFrom(options));
        // Declared outside the `if` so that the sound lives until the run ends; a screenshot run
        // leaves it null.
        std::unique_ptr<engine::SdlAudioOutput> sound;
        if (!options.screenshot)
            sound = std::make_unique<engine::SdlAudioOutput>(engine::DefaultAssetsRoot() / "sounds");
        std::shared_ptr<engine::ScreenshotAt> screenshot;
        if (options.screenshot) {
            screenshot =
                std::make_shared<engine::ScreenshotAt>(window, *options.screenshot, options.frames, "dropstep", out);
            engine.AddSystem(screenshot);
        }
        if (autoplay) {
            const int status = RunAutoplay(engine, *autoplay, out);
            if (!screenshot) return status;
            // The bot may finish before frame N is reached; the picture is then taken of the last
            // state.
            if (!screenshot->Done()) screenshot->Save(engine);
            // The larger code wins, so a failed save is reported even when the bot succeeded:
            // max(0, 1) is 1.
            return std::max(status, screenshot->Status());
        }
        if (!OpenChosenScene(engine, options, out)) return 1;
        if (screenshot) return engine::RunToScreenshot(engine, *screenshot);
        engine::RunUntilClosed(engine);
        return 0;
    } catch (const std::exception& e) {
        out << "dropstep: " << e.what() << "\n";
        return 1;
    }
}
