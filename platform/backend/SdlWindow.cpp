/*
 * The constructor picks a video driver, starts SDL's video, opens the window and makes its
 * context, in that order, since each step relies on the one before. If a step fails, the earlier
 * ones are undone before the exception leaves. The context can later be replaced while the window
 * stays, and the remaining methods pass sizes, density and buffer swaps through to SDL.
 */
#include "platform/backend/SdlWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <stdexcept>

namespace engine {

// Looks only at whether the variables exist; it does not try to connect, and a variable set to
// nothing still counts.
bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

namespace {

std::runtime_error SdlFailure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

SdlWindow::SdlWindow(const WindowSettings& settings) {
    // Has to come before the video starts, because SDL chooses its driver then.
    if (settings.offscreen || !HasDisplay()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw SdlFailure("cannot start the video");
    // SDL reads these attributes when the window and context are created, so they are set ahead of
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // frames are drawn into a target of our own
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (settings.offscreen) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw SdlFailure("cannot open the window");
    }
    // The destructor does not run for an object whose constructor throws, so the window and
    // subsystems are given back here.
    try {
        CreateContext();
    } catch (...) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw;
    }
}

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::CreateContext() {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) throw SdlFailure("cannot make an OpenGL 3.3 context");
    SDL_GL_MakeCurrent(window_, context_);
    // The interval belongs to the current context, so a recreated context needs it set again.
    SDL_GL_SetSwapInterval(1);  // pace frames by the display where there is one
}

void SdlWindow::RecreateContext() {
    SDL_GL_DeleteContext(context_);
    // Cleared so that, if making the new context throws, the destructor does not delete the old
    // one a second time.
    context_ = nullptr;
    CreateContext();
}

void SdlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void SdlWindow::WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

float SdlWindow::Dpi() const {
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // Falls back to 96 when the window's display is unknown, the query fails or the density is not
    // positive.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) return 96;
    return dpi;
}

void SdlWindow::SetSize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

std::uint32_t SdlWindow::Id() const { return SDL_GetWindowID(window_); }

void SdlWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
