#pragma once
// The screen the game draws to: its size in pixels and its density. The window backend
// reports them as the window opens and resizes; without one (headless) the screen reads as
// a 1080 x 1920 phone screen at 160 dots per inch.
namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();

    // Backend side: the drawable size and density of the window.
    static void Set(int width, int height, float dpi);
};

}  // namespace engine
