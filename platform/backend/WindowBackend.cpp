/*
 * Each frame, PollEvents drains SDL's queue and turns the events into pointer input, pause
 * changes, quit requests and screen updates, and Render draws the scene and then the UI into the
 * frame target, presents it and swaps. The drawable size held here ties the two together: it
 * scales pointer positions, sizes the target and sets the UI scale, so UpdateScreen must run
 * whenever it changes. Mouse, finger and space key all feed the same primary pointer.
 */
#include "platform/backend/WindowBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/ui/Canvas.h"

namespace engine {

WindowBackend& WindowBackend::Open(Engine& engine, const WindowSettings& settings) {
    auto backend = std::make_shared<WindowBackend>(settings);
    // Taken before the pointer is moved away; the object itself stays in place, so the reference
    // holds for as long as the system is kept alive.
    WindowBackend& opened = *backend;
    engine.AddSystem(std::move(backend));
    return opened;
}

WindowBackend::WindowBackend(const WindowSettings& settings) : window_(settings), ui_(DefaultAssetsRoot() / "fonts") {
    UpdateScreen();
}

WindowBackend::~WindowBackend() {
    // GL objects are released in the destructor's body because the window member, and the context
    // with it, still exists here.
    ui_.ReleaseGpuObjects();
    scene_.ReleaseGpuObjects();
    target_.Release();
}

void WindowBackend::UpdateScreen() {
    window_.DrawableSize(width_, height_);
    // Screen and canvas get at least 1 x 1, while the members keep the real size, so Render can
    // still tell that there is nothing to draw.
    const int w = std::max(width_, 1), h = std::max(height_, 1);
    Screen::Set(w, h, window_.Dpi());
    Canvas::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
    // The smaller ratio wins so the reference layout fits both ways: 1080 x 1080 gives min(1,
    // 0.5625) = 0.5625.
    Canvas::SetScaleFactor(std::min(static_cast<float>(w) / kReferenceWidth, static_cast<float>(h) / kReferenceHeight));
}

Vector2 WindowBackend::FromWindow(float x, float y) const {
    int w = 0, h = 0;
    window_.WindowSize(w, h);
    // With a 540 x 960 window on 1080 x 1920 pixels both factors are 2, so (100, 100) from the top
    // left becomes (200, 1920 - 200) = (200, 1720).
    const float sx = w > 0 ? static_cast<float>(width_) / static_cast<float>(w) : 1;
    const float sy = h > 0 ? static_cast<float>(height_) / static_cast<float>(h) : 1;
    return {x * sx, static_cast<float>(height_) - y * sy};
}

// SDL gives finger positions as fractions of the window from the top left: (0.5, 0.25) on 1080 x
// 1920 pixels is (540, 1440).
Vector2 WindowBackend::FromTouch(float x, float y) const {
    return {x * static_cast<float>(width_), (1 - y) * static_cast<float>(height_)};
}

void WindowBackend::PollEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(engine, event);
}

void WindowBackend::Handle(Engine& engine, const SDL_Event& event) {
    InputState& input = engine.Input();
    switch (event.type) {
        case SDL_QUIT:
            engine.RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(engine, event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as fingers; SDL's mouse copies of them would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            input.SetPointerPosition(
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.QueuePrimaryPress(
                    FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            else
                input.QueuePrimaryRelease();
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.SetPointerPosition(
                    FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_FINGERDOWN:
            // While one finger is held, others are ignored, so a second touch neither presses
            // again nor moves the pointer.
            if (finger_ >= 0) break;
            finger_ = event.tfinger.fingerId;
            input.QueuePrimaryPress(FromTouch(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.fingerId == finger_)
                input.SetPointerPosition(FromTouch(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (event.tfinger.fingerId != finger_) break;
            // Frees the pointer for the next finger to touch down.
            finger_ = -1;
            input.SetPointerPosition(FromTouch(event.tfinger.x, event.tfinger.y));
            input.QueuePrimaryRelease();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.keysym.sym != SDLK_SPACE || event.key.repeat) break;
            // Passes on changes only: a release without a press seen before it, or a second press,
            // queues nothing.
            if ((event.type == SDL_KEYDOWN) == spaceDown_) break;
            spaceDown_ = event.type == SDL_KEYDOWN;
            // A key has no position, so the press happens where the pointer last was.
            if (spaceDown_)
                input.QueuePrimaryPress(input.PointerPosition());
            else
                input.QueuePrimaryRelease();
            break;
        default:
            break;
    }
}

void WindowBackend::HandleWindow(Engine& engine, const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            Pause(engine, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            Pause(engine, false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreen();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            engine.RequestQuit();
            break;
        default:
            break;
    }
}

void WindowBackend::Pause(Engine& engine, bool paused) {
    // Minimising can bring both a focus loss and a minimise event; the engine is told only when
    // the state really changes.
    if (paused == paused_) return;
    paused_ = paused;
    engine.SetPaused(paused);
}

void WindowBackend::Render(Engine& engine) {
    int w = 0, h = 0;
    window_.DrawableSize(w, h);
    // Compares sizes on every frame as well, so drawing does not depend on a size event having
    // come first.
    if (w != width_ || h != height_) UpdateScreen();
    if (width_ <= 0 || height_ <= 0) return;  // minimised
    DrawFrame(engine);
    target_.Present(width_, height_);
    window_.Swap();
}

void WindowBackend::DrawFrame(Engine& engine) {
    target_.Begin(width_, height_);
    scene_.Draw(engine, width_, height_);
    ui_.Draw(engine, width_, height_);
}

void WindowBackend::RecreateContext() {
    // The old names are forgotten, not released, before the context is replaced; each part then
    // builds its objects again when next drawn.
    scene_.ForgetGpuObjects();
    ui_.ForgetGpuObjects();
    target_.Forget();
    window_.RecreateContext();
}

void WindowBackend::SaveScreenshot(const std::filesystem::path& file) const {
    FrameImage image;
    Capture(image);
    WritePng(file, image);
}

}  // namespace engine
