#pragma once
// An SDL2 window with an OpenGL 3.3 core context made current. Where there is no display
// (no X11 or Wayland, or when asked) SDL's offscreen video driver is used, which draws with
// Mesa's software renderer: the game renders the same way on a machine with no screen.
#include <cstdint>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool offscreen = false;  // never show a window, even with a display
    std::string title = "Dropstep";
};

// Whether there is a display (X11 or Wayland) a window can be shown on.
bool HasDisplay();

class SdlWindow {
public:
    // Throws std::runtime_error with SDL's reason when the window or context cannot be made.
    explicit SdlWindow(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The drawable size in pixels, and the window's size in its own units (they differ on
    // high-density screens).
    void DrawableSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;
    float Dpi() const;
    void SetSize(int width, int height);
    std::uint32_t Id() const;

    void Swap();
    // Throws the GL context away and makes a new one; every GL object is gone.
    void RecreateContext();

private:
    void CreateContext();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
