#include "apps/dropstep/WindowedRun.h"

#include <chrono>
#include <exception>
#include <memory>
#include <thread>

#include "apps/dropstep/SceneChoice.h"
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

// Saves the window's frame once the run has drawn `frames` frames (it draws after the window).
// A picture that cannot be written ends the attempt too, reported, so the run stops.
class ScreenshotAt final : public engine::EngineSystem {
public:
    ScreenshotAt(engine::WindowBackend& window, std::string file, int frames, std::ostream& out)
        : window_(window), file_(std::move(file)), frames_(std::max(frames, 1)), out_(out) {}

    void Render(engine::Engine& engine) override {
        if (++drawn_ == frames_) Save(engine);
    }
    void Save(engine::Engine& engine) {
        done_ = true;
        try {
            window_.SaveScreenshot(file_);
        } catch (const std::exception& e) {
            out_ << "dropstep: " << e.what() << "\n";
            return;
        }
        saved_ = true;
        out_ << "Saved frame " << drawn_ << " of '" << engine.Scenes().ActiveScene().Name() << "' as " << file_ << "\n";
    }
    bool Done() const { return done_; }
    // The exit code the picture gives the run.
    int Status() const { return saved_ ? 0 : 1; }

private:
    engine::WindowBackend& window_;
    std::string file_;
    int frames_;
    int drawn_ = 0;
    bool done_ = false;
    bool saved_ = false;
    std::ostream& out_;
};

void Play(engine::Engine& engine) {
    auto next = std::chrono::steady_clock::now();
    while (!engine.QuitRequested()) {
        std::this_thread::sleep_until(next);
        next = std::chrono::steady_clock::now() + kShortestFrame;
        engine.Frame();
    }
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
        std::unique_ptr<engine::SdlAudioOutput> sound;
        if (!options.screenshot)
            sound = std::make_unique<engine::SdlAudioOutput>(engine::DefaultAssetsRoot() / "sounds");
        std::shared_ptr<ScreenshotAt> screenshot;
        if (options.screenshot) {
            screenshot =
                std::make_shared<ScreenshotAt>(window, *options.screenshot, options.frames, out);
            engine.AddSystem(screenshot);
        }
        if (autoplay) {
            const int status = RunAutoplay(engine, *autoplay, out);
            if (!screenshot) return status;
            if (!screenshot->Done()) screenshot->Save(engine);
            return std::max(status, screenshot->Status());
        }
        if (!OpenChosenScene(engine, options, out)) return 1;
        if (screenshot) {
            while (!screenshot->Done() && !engine.QuitRequested()) engine.Step(kFrameSeconds);
            return screenshot->Status();
        }
        Play(engine);
        return 0;
    } catch (const std::exception& e) {
        out << "dropstep: " << e.what() << "\n";
        return 1;
    }
}
