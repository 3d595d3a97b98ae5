/*
 * Finds scenes by name and swaps them in, while a second scene for kept objects stays loaded
 * throughout. A name resolves to a loader function: registered builders first, then the general
 * sources in the order they were added. Opening runs that loader with the new scene already
 * active, so objects created by default go into it. Background requests only queue up;
 * CompletePendingLoads later opens them through the same path.
 */
#include "platform/core/Scenes.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/ObjectPool.h"

namespace engine {

namespace {
constexpr const char* kPersistentSceneName = "KeepAlive";
}

Scenes::Scenes(Engine& engine)
    : engine_(engine),
      persistent_(std::make_unique<Scene>(kPersistentSceneName)),
      active_(std::make_unique<Scene>("Untitled")) {}

Scenes::~Scenes() = default;

std::vector<Scene*> Scenes::LoadedScenes() { return {active_.get(), persistent_.get()}; }

void Scenes::RegisterScene(const std::string& name, std::function<void()> build) {
    registered_[name] = [build = std::move(build)](const std::string&) { build(); };
}

void Scenes::AddSceneSource(std::function<bool(const std::string&)> canLoad, SceneSource load) {
    sources_.push_back({std::move(canLoad), std::move(load)});
}

// The pointer leads into the map or the vector. AddSceneSource may reallocate the vector, so don't
// keep the pointer across it.
const Scenes::SceneSource* Scenes::FindSource(const std::string& name) const {
    if (auto it = registered_.find(name); it != registered_.end()) return &it->second;
    for (const auto& s : sources_)
        if (s.canLoad(name)) return &s.load;
    return nullptr;
}

bool Scenes::CanLoad(const std::string& name) const { return FindSource(name) != nullptr; }

void Scenes::Open(const std::string& name) {
    const SceneSource* source = FindSource(name);
    if (!source) throw ArgumentError("Scene '" + name + "' couldn't be loaded because it is not known");
    // The new scene is built aside, with its creation hooks held back; a failure discards
    // it whole and leaves the current scene as it was.
    auto next = std::make_unique<Scene>(name);
    std::swap(active_, next);
    // Lives until the function returns, so it still spans the removal in the catch block and, on
    // success, the old scene's teardown.
    const CreationBatch batch(engine_);
    try {
        (*source)(name);
    } catch (...) {
        std::swap(active_, next);
        engine_.RemoveAll(next->Roots());
        throw;
    }
    // The old scene is active again while its objects are removed, so code run by the removal gets
    // it from ActiveScene.
    std::swap(active_, next);
    engine_.RemoveAll(std::vector<std::shared_ptr<SceneObject>>(active_->Roots()));
    std::swap(active_, next);
    next.reset();
    // The scene left may have been far larger than the one opened.
    pool::GiveBackUnused();
}

std::shared_ptr<SceneLoad> Scenes::OpenInBackground(const std::string& name) {
    auto operation = std::make_shared<SceneLoad>();
    pending_.push_back({name, operation, engine_.Time().frameCount});
    return operation;
}

void Scenes::CompletePendingLoads() {
    std::vector<PendingLoad> due;
    std::erase_if(pending_, [&](const PendingLoad& p) {
        // A request made in frame 10 stays queued during frame 10 and is due from frame 11.
        if (p.requestedFrame >= engine_.Time().frameCount) {
            p.operation->SetProgress(0.9f);
            return false;
        }
        // Due loads leave the queue before one opens: a loader may call OpenInBackground, which
        // grows `pending_`.
        due.push_back(p);
        return true;
    });
    for (auto& p : due) {
        Engine::Guarded([&] {
            try {
                Open(p.name);
            } catch (const std::exception& e) {
                p.operation->Fail(e.what());
                throw;
            }
        });
        p.operation->Complete();
    }
}

void Scenes::UnloadAll() {
    std::vector<std::shared_ptr<SceneObject>> roots(active_->Roots());
    roots.insert(roots.end(), persistent_->Roots().begin(), persistent_->Roots().end());
    engine_.RemoveAll(roots);
    // These references would otherwise keep the objects alive while the pool gives back memory.
    roots.clear();
    pool::GiveBackUnused();
}

void Scenes::MoveToPersistent(SceneObject& root) {
    if (root.OwningScene() == persistent_.get()) return;
    if (Scene* scene = root.OwningScene()) {
        // `self` keeps the root alive between the two scenes' lists.
        auto self = scene->RemoveRoot(root);
        persistent_->AddRoot(self);
    }
}

void OpenScene(const std::string& name) { Engine::Current().Scenes().Open(name); }

std::shared_ptr<SceneLoad> OpenSceneInBackground(const std::string& name) {
    return Engine::Current().Scenes().OpenInBackground(name);
}

// The reference points into the active scene, which the next successful Open destroys; copy the
// name to keep it.
const std::string& ActiveSceneName() { return Engine::Current().Scenes().ActiveScene().Name(); }

}  // namespace engine
