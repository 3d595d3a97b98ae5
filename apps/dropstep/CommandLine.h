#pragma once
// The options of the dropstep program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;                  // --headless: no window, no sound, a fixed number of frames
    std::optional<std::string> dataDir;     // --data-dir: where the preference store lives
    bool fresh = false;                     // --fresh: an empty store that is not kept
    std::optional<std::string> logFile;     // --log: also append the log to this file
    bool verbose = false;                   // --verbose: the whole log on the console in every mode
    std::string scene = "LoadingScene";     // --scene: the scene to open, by name
    std::optional<std::string> sceneFile;   // --scene-file: a scene file to open instead, by path
    int frames = 180;                       // --frames: frames a headless run lasts, or before the screenshot
    int windowWidth = 540;                  // --window WxH: the window's size
    int windowHeight = 960;
    bool fullscreen = false;                // --fullscreen
    std::optional<std::string> screenshot;  // --screenshot FILE.png: render offscreen, save a picture, quit
    std::uint32_t seed = 5489u;             // --seed: the engine's random seed
    bool listNotifications = false;         // --notifications: list what is scheduled, then quit
    std::optional<std::string> configHost;  // --config-host: the remote configuration's base URL
    bool offline = false;                   // --offline: the network reads as not reachable
    bool help = false;
    std::vector<std::string> rest;  // options for other modes (autoplay)

    // Parses argv; throws std::invalid_argument with a message naming the bad option.
    static CommandLine Parse(int argc, char** argv);
    static const char* Usage();
    // The line that follows an argument error instead of the whole usage.
    static const char* Hint();
};
