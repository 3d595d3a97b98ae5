#include "platform/core/Objects.h"

namespace engine {

void Destroy(EngineObject& object, float delay) { Engine::Current().Destroy(object, delay); }

void DestroyImmediate(EngineObject& object) { Engine::Current().DestroyImmediate(object); }

void DontDestroyOnLoad(SceneObject& object) { Engine::Current().Scenes().MoveToPersistent(object.Root()); }

bool IsKeptAlive(const SceneObject& object) {
    return object.OwningScene() == &Engine::Current().Scenes().PersistentScene();
}

}  // namespace engine
