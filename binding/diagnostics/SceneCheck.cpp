/*
 * Opens a scene by file path or by name, steps the engine, then runs a BindingReport over the
 * loaded scenes and turns its result into an exit code.
 */
#include "binding/diagnostics/SceneCheck.h"

#include <exception>
#include <filesystem>

#include "platform/core/Scenes.h"
#include "platform/serialize/SceneFiles.h"

namespace Tether::Diagnostics {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr std::string_view kSceneSuffix = ".scene.json";

void Open(engine::Engine& engine, const std::string& scene) {
    if (scene.ends_with(kSceneSuffix))
        engine::serialize::LoadSceneFile(std::filesystem::path(scene), engine.Scenes().ActiveScene());
    else
        engine.Scenes().Open(scene);
}

}  // namespace

int CheckScene(engine::Engine& engine, const SceneCheckOptions& options, std::ostream& out) {
    try {
        // Only opening is guarded; an exception from a frame or a check reaches the caller.
        Open(engine, options.scene);
    } catch (const std::exception& e) {
        out << "cannot open scene '" << options.scene << "': " << e.what() << "\n";
        return 2;
    }
    // Frames run first so that data filled at the first frame exists when paths are walked. Five
    // frames advance about 0.083 seconds.
    for (int frame = 0; frame < options.frames; ++frame) engine.Step(kFrameSeconds);
    BindingReport report(options.extraChecks);
    report.CheckLoadedScenes();
    out << "Checked scene '" << options.scene << "' after " << options.frames << " frames\n";
    report.Print(out);
    return report.Failures().empty() ? 0 : 1;
}

}  // namespace Tether::Diagnostics
