/*
 * Steps an engine that draws into an offscreen window and reads pixels back from the captured
 * image. Draw fills the frame whose size PixelAt and ScreenOf use, so it comes before either of
 * them. Screen points count y from the lower left corner, while image rows and SDL mouse events
 * count from the top, so reading a pixel and pushing a click both flip y.
 */
#include "tests/platform/backend/WindowFixture.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace testing_support {

namespace {
// One hidden GL window for the whole program keeps SDL's GL driver loaded between tests: SDL
// unloads the driver with the last GL window, and the sanitizer's leak check then no longer
// sees the references the driver's globals hold and reports their memory as leaked.
void KeepGlDriverLoaded() {
    static SDL_Window* const keeper = [] {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        return SDL_CreateWindow("GL driver keeper", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }();
    (void)keeper;
}
}  // namespace

WindowTest::WindowTest() {
    KeepGlDriverLoaded();
    engine::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.offscreen = true;
    window = &engine::WindowBackend::Open(*engine, settings);
}

WindowTest::~WindowTest() {
    // The engine goes first, so events posted by its teardown are flushed too; SDL's queue is
    // shared by the whole process, and leftovers would reach the next test.
    engine.reset();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

const engine::FrameImage& WindowTest::Draw(double dt) {
    engine->Step(dt);
    window->Capture(frame);
    return frame;
}

engine::Color WindowTest::PixelAt(engine::Vector2 screen) const {
    const int x = std::clamp(static_cast<int>(screen.x), 0, frame.width - 1);
    // With 640 rows, y = 0 reads row 639 and y = 639 reads row 0; points off the screen read the
    // nearest edge pixel.
    const int y = std::clamp(frame.height - 1 - static_cast<int>(screen.y), 0, frame.height - 1);
    const auto p = frame.At(x, y);
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1};
}

engine::Vector2 WindowTest::ScreenOf(engine::Vector3 world) const {
    const engine::Vector3 ndc = window->Scene().ViewProjection().Project(world);
    // Maps -1..1 to 0..size: ndc (0, 0) on a 360 x 640 frame gives (180, 320).
    return {(ndc.x + 1) / 2 * static_cast<float>(frame.width), (ndc.y + 1) / 2 * static_cast<float>(frame.height)};
}

void WindowTest::StartLevel() {
    engine->Scenes().Open("GameplayScene");
    engine->Step(1.0 / 60.0);
    for (const auto& button : engine::FindAllInScenes<engine::Button>())
        for (const auto& call : button->onClick->Calls())
            if (call.method == "RestartLevel" && button->FindAbove<engine::Canvas>()->IsDrawn()) {
                button->Click();
                engine->Step(1.0 / 60.0);
                return;
            }
    // FAIL only leaves this function; the calling test runs on unless it checks for the failure.
    FAIL() << "no start control is shown";
}

void PushClick(engine::Vector2 screen) {
    SDL_Event event{};
    event.button.x = static_cast<int>(screen.x);
    event.button.y = WindowTest::kHeight - static_cast<int>(screen.y);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = 0;
    event.type = SDL_MOUSEBUTTONDOWN;
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&event);
}

float Difference(engine::Color a, engine::Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

}  // namespace testing_support
