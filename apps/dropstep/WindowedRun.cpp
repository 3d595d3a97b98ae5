#include "apps/dropstep/WindowedRun.h"

#include <chrono>
#include <exception>
#include <memory>
#include <thread>

#include "platform/audio/SdlAudioOutput.h"
#include "platform/backend/WindowBackend.h"
#include "platform/core/Scenes.h"
#include "platform/serialize/AssetDatabase.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Frames never come quicker than this, so a window without display pacing does not spin.
constexpr auto kShortestFrame = std::chrono::microseconds(4167);

engine::WindowSettings SettingsFrom(const CommandLine& options) {
    engine::WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    settings.fullscreen = options.fullscreen && !options.screenshot;
    settings.offscreen = options.screenshot.has_value();
    return settings;
}

int TakeScreenshot(engine::Engine& engine, engine::WindowBackend& window, const CommandLine& options,
                   std::ostream& out) {
    const int frames = options.framesChosen ? options.frames : 180;
    for (int frame = 0; frame < std::max(frames, 1) && !engine.QuitRequested(); ++frame) engine.Step(kFrameSeconds);
    window.SaveScreenshot(*options.screenshot);
    out << "Saved frame " << engine.Time().frameCount << " of '" << engine.Scenes().ActiveScene().Name() << "' as "
        << *options.screenshot << "\n";
    return 0;
}

void Play(engine::Engine& engine) {
    auto next = std::chrono::steady_clock::now();
    while (!engine.QuitRequested()) {
        std::this_thread::sleep_until(next);
        next = std::chrono::steady_clock::now() + kShortestFrame;
        engine.Frame();
    }
}

}  // namespace

std::string FirstScene(engine::Engine& engine, const CommandLine& options) {
    if (options.sceneChosen) return options.scene;
    return engine.Scenes().CanLoad("LoadingScene") ? "LoadingScene" : "GameplayScene";
}

int RunWindowed(engine::Engine& engine, const CommandLine& options, const std::optional<AutoplayOptions>& autoplay,
                std::ostream& out) {
    try {
        engine::WindowBackend& window = engine::WindowBackend::Open(engine, SettingsFrom(options));
        std::unique_ptr<engine::SdlAudioOutput> sound;
        if (!options.screenshot)
            sound = std::make_unique<engine::SdlAudioOutput>(engine::DefaultAssetsRoot() / "sounds");
        if (autoplay) return RunAutoplay(engine, *autoplay, out);
        const std::string scene = FirstScene(engine, options);
        try {
            engine.Scenes().Open(scene);
        } catch (const std::exception& e) {
            out << "dropstep: cannot open scene '" << scene << "': " << e.what() << "\n";
            return 1;
        }
        if (options.screenshot) return TakeScreenshot(engine, window, options, out);
        Play(engine);
        return 0;
    } catch (const std::exception& e) {
        out << "dropstep: " << e.what() << "\n";
        return 1;
    }
}
