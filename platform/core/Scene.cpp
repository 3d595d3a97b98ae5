/*
 * Keeps the list of roots and each root's owning scene in step: adding sets the owner, removing
 * clears it.
 */
#include "platform/core/Scene.h"

#include "platform/core/SceneObject.h"

namespace engine {

void Scene::AddRoot(const std::shared_ptr<SceneObject>& object, std::size_t index) {
    object->SetOwningScene({}, this);
    roots_.Insert(object, index);
}

std::shared_ptr<SceneObject> Scene::RemoveRoot(const SceneObject& object) {
    auto removed = roots_.Take(object);
    if (removed) removed->SetOwningScene({}, nullptr);
    return removed;
}

Ref<SceneObject> Scene::FindRoot(const std::string& name) const {
    Ref<SceneObject> found;
    roots_.ForEach([&](SceneObject* root) {
        // The callback cannot end the walk, so `!found` keeps the first match from being replaced
        // by later ones.
        if (!found && root->Name() == name && !root->IsDestroyed()) found = Ref<SceneObject>(root);
    });
    return found;
}

}  // namespace engine
