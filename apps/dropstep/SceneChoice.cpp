/*
 * Resolves the run's scene to a registered name and opens it, reporting failures on `out` instead
 * of throwing. A scene file is first registered under a name, so both options then take the same
 * path.
 */
#include "apps/dropstep/SceneChoice.h"

#include <exception>
#include <filesystem>

#include "platform/core/Scenes.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/SceneFiles.h"

namespace {

constexpr std::string_view kSceneSuffix = ".scene.json";

std::string KnownScenes() {
    std::string names;
    for (const auto& name : engine::AssetDatabase::Current().SceneNames()) names += (names.empty() ? "" : ", ") + name;
    return names.empty() ? "none in " + (engine::AssetDatabase::Current().Root() / "scenes").string() : names;
}

// The scene of --scene-file: named after its file, read from the path given.
std::string RegisterSceneFile(engine::Engine& engine, const std::filesystem::path& file) {
    std::string name = file.filename().string();
    // "maps/Level.scene.json" becomes "Level"; a file without this suffix keeps its full name,
    // extension included.
    if (name.ends_with(kSceneSuffix)) name.resize(name.size() - kSceneSuffix.size());
    // The loader runs later, when the scene is opened, so it holds its own copy of the path and
    // looks up the active scene only then. It refers to the engine, which must outlive the
    // registration.
    engine.Scenes().RegisterScene(
        name, [&engine, file] { engine::serialize::LoadSceneFile(file, engine.Scenes().ActiveScene()); });
    return name;
}

}  // namespace

std::optional<std::string> OpenChosenScene(engine::Engine& engine, const CommandLine& options, std::ostream& out) {
    const std::string scene = options.sceneFile ? RegisterSceneFile(engine, *options.sceneFile) : options.scene;
    if (!engine.Scenes().CanLoad(scene)) {
        out << "dropstep: there is no scene '" << scene << "' (known scenes: " << KnownScenes() << ")\n";
        return std::nullopt;
    }
    try {
        engine.Scenes().Open(scene);
    } catch (const std::exception& e) {
        out << "dropstep: cannot open scene '" << scene << "': " << e.what() << "\n";
        return std::nullopt;
    }
    return scene;
}
