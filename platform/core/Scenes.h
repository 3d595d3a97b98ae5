#pragma once
// Loads scenes by name, at once or over frames. The scene being replaced is unloaded (its
// objects removed) except for keep-alive objects, which live in the persistent scene.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/PendingOperation.h"
#include "platform/core/Scene.h"

namespace engine {

class Engine;

// A scene opening in the background; done once the scene is the active one, or once it
// failed to open (unknown name, malformed file), the old scene staying active.
class SceneLoad final : public PendingOperation {
public:
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    void Fail(std::string error) {
        error_ = std::move(error);
        Complete();
    }

private:
    std::string error_;
};

class Scenes {
public:
    // Fills a freshly created, active scene with its objects; throws when it cannot.
    using SceneSource = std::function<void(const std::string& name)>;

    explicit Scenes(Engine& engine);
    ~Scenes();

    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    // The active scene and the persistent one.
    std::vector<Scene*> LoadedScenes();

    // Scenes built in code, by name; they win over the general sources.
    void RegisterScene(const std::string& name, std::function<void()> build);
    // A source consulted for names no registered scene has (e.g. scene files).
    void AddSceneSource(std::function<bool(const std::string& name)> canLoad, SceneSource load);
    bool CanLoad(const std::string& name) const;

    // Replaces the active scene now. On failure the old scene stays and the error is thrown.
    void Open(const std::string& name);
    // Replaces it at the end of the next frame; the load completes then.
    std::shared_ptr<SceneLoad> OpenInBackground(const std::string& name);

    // Frame loop side: runs pending asynchronous loads that are due.
    void CompletePendingLoads();
    // Removes everything, persistent objects included (engine shutdown).
    void UnloadAll();

    void MoveToPersistent(SceneObject& root);

private:
    struct Source {
        std::function<bool(const std::string&)> canLoad;
        SceneSource load;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<SceneLoad> operation;
        std::int64_t requestedFrame;
    };
    const SceneSource* FindSource(const std::string& name) const;

    Engine& engine_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::map<std::string, SceneSource> registered_;
    std::vector<Source> sources_;
    std::vector<PendingLoad> pending_;
};

// The current engine's scenes, for code that has no engine at hand.
void OpenScene(const std::string& name);
std::shared_ptr<SceneLoad> OpenSceneInBackground(const std::string& name);
const std::string& ActiveSceneName();

}  // namespace engine
