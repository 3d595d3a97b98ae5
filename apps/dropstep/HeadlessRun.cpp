#include "apps/dropstep/HeadlessRun.h"

#include <exception>

#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/SceneFiles.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr std::string_view kSceneSuffix = ".scene.json";

std::size_t CountObjects(engine::Scene& scene) {
    std::size_t count = 0;
    for (const auto& root : scene.Roots())
        root->VisitSubtree(true, [&](const engine::SceneObject&) {
            ++count;
            return true;
        });
    return count;
}

std::string KnownScenes() {
    std::string names;
    for (const auto& name : engine::AssetDatabase::Current().SceneNames()) names += (names.empty() ? "" : ", ") + name;
    return names.empty() ? "none in " + (engine::AssetDatabase::Current().Root() / "scenes").string() : names;
}

// The scene of --scene-file: named after its file, read from the path given.
std::string RegisterSceneFile(engine::Engine& engine, const std::filesystem::path& file) {
    std::string name = file.filename().string();
    if (name.ends_with(kSceneSuffix)) name.resize(name.size() - kSceneSuffix.size());
    engine.Scenes().RegisterScene(
        name, [&engine, file] { engine::serialize::LoadSceneFile(file, engine.Scenes().ActiveScene()); });
    return name;
}

}  // namespace

int RunHeadless(engine::Engine& engine, const CommandLine& options, std::ostream& out) {
    const std::string scene = options.sceneFile ? RegisterSceneFile(engine, *options.sceneFile) : options.scene;
    if (!engine.Scenes().CanLoad(scene)) {
        out << "dropstep: there is no scene '" << scene << "' (known scenes: " << KnownScenes() << ")\n";
        return 1;
    }
    try {
        engine.Scenes().Open(scene);
    } catch (const std::exception& e) {
        out << "dropstep: cannot open scene '" << scene << "': " << e.what() << "\n";
        return 1;
    }
    out << "Opened scene '" << scene << "' with " << CountObjects(engine.Scenes().ActiveScene()) << " objects\n";
    for (int frame = 0; frame < options.frames && !engine.QuitRequested(); ++frame) engine.Step(kFrameSeconds);
    out << "Ran " << engine.Time().frameCount << " frames (" << engine.Time().gameTime << " s of game time); "
        << CountObjects(engine.Scenes().ActiveScene()) << " objects in '" << engine.Scenes().ActiveScene().Name()
        << "', " << CountObjects(engine.Scenes().PersistentScene()) << " kept alive\n";
    return 0;
}
