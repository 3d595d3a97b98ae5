#pragma once
// The options of the dropstep program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;                // --headless: no window, no sound, a fixed number of frames
    std::optional<std::string> dataDir;   // --data-dir: where the preference store lives
    std::optional<std::string> logFile;   // --log: also append the log to this file
    std::string scene = "GameplayScene";  // --scene: the scene to open
    bool sceneChosen = false;             // --scene was given
    int frames = 180;                     // --frames: how many frames a headless run (or a screenshot) waits
    bool framesChosen = false;            // --frames was given
    int windowWidth = 540;                // --window WxH: the window's size
    int windowHeight = 960;
    bool fullscreen = false;                // --fullscreen
    std::optional<std::string> screenshot;  // --screenshot FILE.png: render offscreen, save a picture, quit
    std::uint32_t seed = 5489u;             // --seed: the engine's random seed
    bool help = false;
    std::vector<std::string> rest;  // options for other modes (autoplay)

    // Parses argv; throws std::invalid_argument with a message naming the bad option.
    static CommandLine Parse(int argc, char** argv);
    static const char* Usage();
};
