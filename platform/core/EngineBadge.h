#pragma once
// A token only the engine's own classes can make. A public method that takes one (marking a
// component created or removed, giving it its owner, detaching objects, telling an object
// its scene) can be called from inside the engine only, so the rest of the code never
// breaks the lifecycle's bookkeeping by calling it.
namespace engine {

class EngineBadge {
    EngineBadge() = default;
    friend class ComponentList;
    friend class Engine;
    friend class Scene;
    friend class SceneObject;
    friend class Transform;
};

}  // namespace engine
