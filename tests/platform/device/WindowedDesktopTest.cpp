// The desktop services while a window runs (SDL's video up, on the offscreen driver here):
// sharing puts the text on the clipboard, and vibration looks for a game controller.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/Objects.h"
#include "platform/device/Haptics.h"
#include "platform/device/ShareSheet.h"
#include "platform/device/Toast.h"
#include "tests/support/EngineFixture.h"

namespace {

class WindowedDesktopTest : public testing_support::EngineTest {
protected:
    WindowedDesktopTest() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        videoUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~WindowedDesktopTest() override {
        if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool videoUp = false;
};

TEST_F(WindowedDesktopTest, SharingPutsTheTextOnTheClipboardAndSaysSo) {
    ASSERT_TRUE(videoUp) << SDL_GetError();
    engine::DesktopShareSheet().Open({"Score", "I reached level 12 \n https://play.example.com/dropstep"});
    char* clipboard = SDL_GetClipboardText();
    EXPECT_STREQ(clipboard, "I reached level 12 \n https://play.example.com/dropstep");
    SDL_free(clipboard);
    const auto toast = engine::FindFirstInScenes<engine::Toast>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->Message(), "Copied to the clipboard");
}

// No controller is connected on a test machine, so the vibration is still a log line.
TEST_F(WindowedDesktopTest, WithoutAControllerVibrationIsLogged) {
    ASSERT_TRUE(videoUp) << SDL_GetError();
    engine::Haptics::Vibrate(50);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Vibrate 50 ms"));
}

}  // namespace
