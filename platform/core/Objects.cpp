/*
 * Forwards each call to the current engine; being kept alive is not a stored flag here but follows
 * from which scene owns the object.
 */
#include "platform/core/Objects.h"

namespace engine {

void Remove(EngineObject& object, float delay) { Engine::Current().Remove(object, delay); }

void RemoveNow(EngineObject& object) { Engine::Current().RemoveNow(object); }

void KeepAlive(SceneObject& object) { Engine::Current().Scenes().MoveToPersistent(object.Root()); }

bool IsKeptAlive(const SceneObject& object) {
    return object.OwningScene() == &Engine::Current().Scenes().PersistentScene();
}

}  // namespace engine
