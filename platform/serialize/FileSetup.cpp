// Every engine gets an asset database and loads scenes by name from scene files:
// OpenScene("GameplayScene") reads "<assets>/scenes/GameplayScene.scene.json".
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/SceneFiles.h"

namespace engine {

namespace {

std::filesystem::path SceneFileOf(Engine& engine, const std::string& name) {
    return engine.FindSystem<AssetDatabase>()->SceneFile(name);
}

void InstallFiles(Engine& engine) {
    // Both callbacks below reach the database through FindSystem when they run, so it has to be a
    // system of this engine by then.
    engine.AddSystem(std::make_shared<AssetDatabase>());
    engine.Scenes().AddSceneSource(
        [&engine](const std::string& name) {
            std::error_code error;
            // The name is checked before a path is built from it. Given an error_code, a failed
            // file query answers false instead of throwing.
            return AssetDatabase::IsSceneName(name) &&
                   std::filesystem::is_regular_file(SceneFileOf(engine, name), error);
        },
        [&engine](const std::string& name) {
            // The target is whichever scene is active when the load runs.
            serialize::LoadSceneFile(SceneFileOf(engine, name), engine.Scenes().ActiveScene());
        });
}

[[maybe_unused]] const bool installed = (Engine::AddExtension(&InstallFiles), true);

}  // namespace

}  // namespace engine
