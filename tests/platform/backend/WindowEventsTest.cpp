/*
 * Puts hand-made SDL events on the queue and checks what the engine makes of them: primary
 * presses, pausing, quitting, and frames that stay right through resizes and a lost graphics
 * context. The push helpers only queue an event, and the next engine step delivers it, so each
 * check follows a step. Events start zeroed and carry just the fields filled in here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/reflect/Registration.h"
#include "platform/render/GradientSky.h"
#include "platform/ui/Canvas.h"
#include "tests/platform/backend/WindowFixture.h"

namespace {

using engine::Vector2;

// Keeps each pause notification in order, so a repeated one shows up as an extra entry.
class PauseWatcher : public engine::Component {
    DROPSTEP_OBJECT(PauseWatcher)
public:
    std::vector<bool> pauses;
    void OnPause(bool paused) override { pauses.push_back(paused); }
};
DROPSTEP_REFLECT_CLASS(PauseWatcher, "Tests.Window.PauseWatcher", engine::Component) {}

void PushWindowEvent(Uint8 kind, std::uint32_t window) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    event.window.windowID = window;
    SDL_PushEvent(&event);
}

// SDL gives touch positions as fractions of the window, from 0 to 1, with y growing downwards. The
// fixed finger id ties a lift to its touch.
void PushFinger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = 7;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

class WindowEventsTest : public testing_support::WindowTest {};

TEST_F(WindowEventsTest, AMouseClickATouchAndTheSpaceKeyAreEachOnePrimaryPress) {
    struct Case {
        const char* name;
        std::function<void()> push;
        Vector2 position;  // where the press lands, screen pixels from the lower left
    };
    const std::vector<Case> cases = {
        {"mouse",
         [] {
             testing_support::PushClick({90, 160});
         },
         {90, 160}},
        {"touch",
         [] {
             // In a 360 x 640 window this is x = 0.75 * 360 = 270, and a quarter down from the top
             // is y = 0.75 * 640 = 480 from the bottom.
             PushFinger(SDL_FINGERDOWN, 0.75f, 0.25f);
             PushFinger(SDL_FINGERUP, 0.75f, 0.25f);
         },
         {270, 480}},
        {"space",
         [] {
             PushKey(SDL_KEYDOWN, SDLK_SPACE);
             PushKey(SDL_KEYUP, SDLK_SPACE);
         },
         {270, 480}},  // the pointer stays where the touch left it
    };
    // The cases share one engine and depend on their order: the space key has no position, so it
    // expects the one left by the touch before it.
    for (const Case& c : cases) {
        c.push();
        engine->Step(1.0 / 60.0);
        EXPECT_TRUE(engine->Input().PrimaryPressedThisFrame()) << c.name;
        EXPECT_EQ(engine->Input().PointerPosition(), c.position) << c.name;
        // Press and release were queued together, yet the release is seen a step after the press.
        // A click shorter than a frame is therefore not lost.
        engine->Step(1.0 / 60.0);
        EXPECT_TRUE(engine->Input().PrimaryReleasedThisFrame()) << c.name;
        EXPECT_FALSE(engine->Input().PrimaryHeld()) << c.name;
    }
    // Other keys and the mouse's copies of touches press nothing.
    PushKey(SDL_KEYDOWN, SDLK_a);
    // SDL can repeat a touch as a mouse event marked SDL_TOUCH_MOUSEID; counting it would turn one
    // touch into two presses.
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.button = SDL_BUTTON_LEFT;
    copy.button.which = SDL_TOUCH_MOUSEID;
    SDL_PushEvent(&copy);
    engine->Step(1.0 / 60.0);
    EXPECT_FALSE(engine->Input().PrimaryPressedThisFrame());
}

TEST_F(WindowEventsTest, FocusPausesAndResumesOnceAndClosingAsksToQuit) {
    auto watcher = MakeObject("Watcher")->Add<PauseWatcher>();
    const std::uint32_t id = window->Window().Id();
    // Losing focus and being minimised both pause, but together they must give one notification.
    // The return works the same way, so the watcher ends with exactly {true, false}.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST, id);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED, id);
    engine->Step(1.0 / 60.0);
    EXPECT_TRUE(engine->Paused());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED, id);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, id);
    engine->Step(1.0 / 60.0);
    EXPECT_EQ(watcher->pauses, (std::vector<bool>{true, false}));
    // Checked before the close event is sent, so that the later request can be put down to
    // closing.
    EXPECT_FALSE(engine->QuitRequested());

    PushWindowEvent(SDL_WINDOWEVENT_CLOSE, id);
    engine->Step(1.0 / 60.0);
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(WindowEventsTest, AResizeTo1x1AndBackAndALostContextKeepTheFrameRight) {
    engine->Scenes().Open("GameplayScene");
    Draw();
    const auto sky = engine::FindFirstInScenes<engine::GradientSky>();
    // Taken once as the reference for the bottom row after the resize and again after the context
    // is recreated.
    const engine::Color bottom = sky->ColorAt(0);

    window->Window().SetSize(1, 1);
    // The new size reaches the frame and Screen with this draw, not with the SetSize call alone.
    Draw();
    EXPECT_EQ(frame.width, 1);
    EXPECT_EQ(engine::Screen::Width(), 1);
    window->Window().SetSize(kWidth, kHeight);
    Draw();
    ASSERT_EQ(frame.width, kWidth);
    EXPECT_EQ(engine::Canvas::ScreenSize().y, kHeight);
    // The scale is the window's width over a reference width of 1080: 360 / 1080 is about 0.333.
    EXPECT_FLOAT_EQ(engine::Canvas::ScaleFactor(), kWidth / 1080.0f);
    EXPECT_LT(testing_support::Difference(PixelAt({3, 0}), bottom), 0.04f);

    // A new context starts without the old one's textures, buffers and shaders, so the next frame
    // is right only if they are built again.
    window->RecreateContext();
    const engine::FrameImage& redrawn = Draw();
    ASSERT_EQ(redrawn.width, kWidth);
    EXPECT_LT(testing_support::Difference(PixelAt({3, 0}), bottom), 0.04f);
    EXPECT_GT(window->DrawCalls(), 1);  // the sky and the menu came back
}

}  // namespace
