#pragma once
// The command line of tether-demo.
//
//   tether-demo [SCENE] [--headless] [--frames N] [--screenshot FILE.png]
//   tether-demo --check SCENE [--frames N]
//   tether-demo --list
#include <optional>
#include <string>

struct DemoOptions {
    enum class Mode { Window, Headless, Check, List, Help };
    Mode mode = Mode::Window;
    std::string scene = "TetherDemoMenu";   // the menu of demos unless a scene is named
    std::optional<int> frames;              // headless: frames to run (default 120); check: default 5
    std::optional<std::string> screenshot;  // window: a PNG of the last frame

    // Throws std::invalid_argument naming what is wrong.
    static DemoOptions Parse(int argc, char** argv);
    static const char* Usage();
};
