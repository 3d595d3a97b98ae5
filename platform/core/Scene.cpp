#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace engine {

void Scene::AddRoot(const std::shared_ptr<SceneObject>& object, std::size_t index) {
    object->SetOwningScene({}, this);
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(std::min(index, roots_.size())), object);
}

std::shared_ptr<SceneObject> Scene::RemoveRoot(const SceneObject& object) {
    const auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    auto removed = *it;
    roots_.erase(it);
    removed->SetOwningScene({}, nullptr);
    return removed;
}

void Scene::RemoveDestroyedRoots() {
    std::erase_if(roots_, [](const std::shared_ptr<SceneObject>& root) {
        if (!root->IsDestroyed()) return false;
        root->SetOwningScene({}, nullptr);
        return true;
    });
}

std::size_t Scene::RootIndex(const SceneObject& object) const {
    const auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
    return static_cast<std::size_t>(it - roots_.begin());
}

Ref<SceneObject> Scene::FindRoot(const std::string& name) const {
    for (const auto& r : roots_)
        if (r->Name() == name && !r->IsDestroyed()) return Ref<SceneObject>(r);
    return nullptr;
}

}  // namespace engine
