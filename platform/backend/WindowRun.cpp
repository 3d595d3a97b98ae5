/*
 * Drives the engine's frames in two ways: RunUntilClosed paces them on the real clock, while
 * RunToScreenshot steps a fixed time without waiting, until ScreenshotAt has counted its frame and
 * tried to save it. Both stop early on a quit request.
 */
#include "platform/backend/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"

namespace engine {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Frames never come quicker than this, so a window without display pacing does not spin.
constexpr auto kShortestFrame = std::chrono::microseconds(4167);

}  // namespace

ScreenshotAt::ScreenshotAt(WindowBackend& window, std::string file, int frames, std::string program, std::ostream& out)
    : window_(window), file_(std::move(file)), frames_(std::max(frames, 1)), program_(std::move(program)), out_(out) {}

void ScreenshotAt::Render(Engine& engine) {
    // Equality makes the count trigger a single save, even if frames go on afterwards.
    if (++drawn_ == frames_) Save(engine);
}

void ScreenshotAt::Save(Engine& engine) {
    // Set before writing, so a failed write ends the run too, with status 1.
    done_ = true;
    try {
        window_.SaveScreenshot(file_);
    } catch (const std::exception& e) {
        out_ << program_ << ": " << e.what() << "\n";
        return;
    }
    saved_ = true;
    out_ << "Saved frame " << drawn_ << " of '" << engine.Scenes().ActiveScene().Name() << "' as " << file_ << "\n";
}

void RunUntilClosed(Engine& engine) {
    auto next = std::chrono::steady_clock::now();
    while (!engine.QuitRequested()) {
        std::this_thread::sleep_until(next);
        // Counted from the actual wake-up, so a slow frame is not followed by a burst of quick
        // ones to catch up.
        next = std::chrono::steady_clock::now() + kShortestFrame;
        engine.Frame();
    }
}

int RunToScreenshot(Engine& engine, const ScreenshotAt& screenshot) {
    while (!screenshot.Done() && !engine.QuitRequested()) engine.Step(kFrameSeconds);
    return screenshot.Status();
}

}  // namespace engine
