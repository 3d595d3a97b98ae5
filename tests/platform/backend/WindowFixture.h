#pragma once
// An engine with an offscreen window of 360 x 640 pixels (a third of the 1080 x 1920 the UI
// is authored for), the gameplay scene's services, and helpers that read the drawn frame.
#include <SDL2/SDL.h>

#include <string>

#include "platform/backend/WindowBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/PulseRecorder.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

class WindowTest : public EngineTest {
public:
    static constexpr int kWidth = 360, kHeight = 640;

protected:
    WindowTest();
    ~WindowTest() override;

    // Draws one more frame of `dt` seconds and reads it.
    const engine::FrameImage& Draw(double dt = 1.0 / 60.0);
    // The drawn pixel at screen pixels from the lower left corner, as a colour.
    engine::Color PixelAt(engine::Vector2 screen) const;
    // Where a world point lands on the screen, in pixels from the lower left corner.
    engine::Vector2 ScreenOf(engine::Vector3 world) const;
    // Opens the gameplay scene and presses its start control; the ball waits for a tap.
    void StartLevel();
    engine::ScopedPrefs prefs;
    std::shared_ptr<engine::PulseRecorder> pulse = engine::PulseRecorder::Install();
    engine::WindowBackend* window = nullptr;
    engine::FrameImage frame;
};

// Pushes a press and release of the left mouse button at screen pixels (of the 360 x 640 window).
void PushClick(engine::Vector2 screen);

// Colour distance: the largest difference of a channel.
float Difference(engine::Color a, engine::Color b);

}  // namespace testing_support
