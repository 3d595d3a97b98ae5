// tether-demo: the binding framework's demo scenes, in a window or headless, and the binding
// check of a scene.
#include <exception>
#include <iostream>
#include <stdexcept>

#include "apps/tether-demo/DemoOptions.h"
#include "apps/tether-demo/WindowedRun.h"
#include "binding/diagnostics/SceneCheck.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "styles/ResourceBindingCheck.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Only --list reads this table. Scenes are opened by the name given on the command line, so a new
// demo must be added here to be listed.
constexpr const char* kDemoScenes[] = {"TetherDemoMenu", "ButtonDemo",   "ValueDemo",      "ListBoxDemo",
                                       "PeopleDemo",     "TemplateDemo", "SortedListDemo", "StyleDemo"};

// Expects the scene to be open already. A quit request can end the loop before `frames` is
// reached, so the message takes its count from the engine's clock.
int RunHeadless(engine::Engine& engine, const DemoOptions& options) {
    const int frames = options.frames.value_or(120);
    for (int frame = 0; frame < frames && !engine.QuitRequested(); ++frame) engine.Step(kFrameSeconds);
    std::cout << "Ran '" << engine.Scenes().ActiveScene().Name() << "' for " << engine.Time().frameCount
              << " frames headless\n";
    return 0;
}

int Run(const DemoOptions& options) {
    engine::Engine engine;
    if (options.mode == DemoOptions::Mode::Check) {
        engine::Log::SetConsoleEnabled(false);
        Tether::Diagnostics::SceneCheckOptions check{
            options.scene, options.frames.value_or(5), {&Hueset::CheckResourceBinding}};
        return Tether::Diagnostics::CheckScene(engine, check, std::cout);
    }
    // Turns a failed open into a message and false, which both run modes answer with exit code 2.
    // The windowed run calls it later, from inside RunWindowed, once the window exists; the
    // captured references stay valid because Run has not returned by then.
    const auto openScene = [&] {
        try {
            engine.Scenes().Open(options.scene);
            return true;
        } catch (const std::exception& e) {
            std::cerr << "tether-demo: cannot open scene '" << options.scene << "': " << e.what() << "\n";
            return false;
        }
    };
    if (options.mode == DemoOptions::Mode::Headless) return openScene() ? RunHeadless(engine, options) : 2;
    return RunWindowed(engine, {options.frames, options.screenshot}, openScene, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    DemoOptions options;
    try {
        options = DemoOptions::Parse(argc, argv);
    } catch (const std::invalid_argument& e) {
        // A bad command line prints the usage to stderr and returns 2, while a request for help
        // prints it to stdout and returns 0.
        std::cerr << "tether-demo: " << e.what() << "\n" << DemoOptions::Usage();
        return 2;
    }
    if (options.mode == DemoOptions::Mode::Help) {
        std::cout << DemoOptions::Usage();
        return 0;
    }
    // Help and List are answered before Run, so neither creates an engine.
    if (options.mode == DemoOptions::Mode::List) {
        for (const char* scene : kDemoScenes) std::cout << scene << "\n";
        return 0;
    }
    return Run(options);
}
