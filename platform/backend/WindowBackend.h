#pragma once
// The engine's window: installed as an engine system, it delivers the window's events at
// the start of every frame and draws every frame's end into the window.
//
// Events: a left mouse button, a touch (its first finger) or the space key is the primary
// pointer's press and release, mouse and finger motion move the pointer, in pixels from the
// lower left corner. Losing focus or being minimised pauses the application (the pause
// hook with true), regaining focus or being restored resumes it (false); closing the
// window asks the loop to quit. The screen size, the UI canvas size and the UI scale
// follow the window, so UI authored for a 1080 x 1920 screen fits any window.
#include <filesystem>
#include <memory>

#include "platform/backend/FrameTarget.h"
#include "platform/backend/PngFile.h"
#include "platform/backend/SdlWindow.h"
#include "platform/core/EngineSystem.h"
#include "platform/render/draw/SceneRenderer.h"
#include "platform/ui/draw/UiRenderer.h"

union SDL_Event;

namespace engine {

class Engine;

class WindowBackend final : public EngineSystem {
public:
    static constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

    // Opens the window and installs it on `engine`. Throws std::runtime_error when the
    // window or its GL context cannot be made.
    static WindowBackend& Open(Engine& engine, const WindowSettings& settings);
    explicit WindowBackend(const WindowSettings& settings);
    ~WindowBackend() override;

    void PollEvents(Engine& engine) override;
    void Render(Engine& engine) override;

    // Draws the engine's frame into the frame target, without showing it (Render does both).
    void DrawFrame(Engine& engine);
    // The last frame drawn.
    void Capture(FrameImage& into) const { target_.Read(into); }
    void SaveScreenshot(const std::filesystem::path& file) const;

    SdlWindow& Window() { return window_; }
    // The GL context was lost: everything on the GPU is built again from the next frame.
    void RecreateContext();
    int DrawCalls() const { return scene_.DrawCalls() + ui_.DrawCalls(); }
    const draw::SceneRenderer& Scene() const { return scene_; }
    draw::UiRenderer& Ui() { return ui_; }

private:
    void Handle(Engine& engine, const SDL_Event& event);
    void HandleWindow(Engine& engine, const SDL_Event& event);
    void Pause(Engine& engine, bool paused);
    // Pointer coordinates: window units from the top left to drawable pixels from the bottom left.
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromTouch(float x, float y) const;
    void UpdateScreen();

    SdlWindow window_;
    FrameTarget target_;
    draw::SceneRenderer scene_;
    draw::UiRenderer ui_;
    int width_ = 0, height_ = 0;  // drawable pixels
    std::int64_t finger_ = -1;    // the finger that acts as the pointer
    bool paused_ = false;
    bool spaceDown_ = false;
};

}  // namespace engine
