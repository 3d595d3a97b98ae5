#pragma once
// Free functions over the engine's objects: removal, keep-alive, and finding components
// in the loaded scenes.
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace engine {

// Removes the object at the end of this frame, or `delay` seconds of game time later.
void Remove(EngineObject& object, float delay = 0);
template <class T> void Remove(const Ref<T>& object, float delay = 0) {
    if (T* o = object.get()) Remove(static_cast<EngineObject&>(*o), delay);
}
// Removes the object now; its removal hooks run before this returns.
void RemoveNow(EngineObject& object);
template <class T> void RemoveNow(const Ref<T>& object) {
    if (T* o = object.get()) RemoveNow(static_cast<EngineObject&>(*o));
}

// Gives the object the keep-alive flag: its whole hierarchy moves to the persistent scene
// and survives scene loads.
void KeepAlive(SceneObject& object);
bool IsKeptAlive(const SceneObject& object);

namespace detail {
template <class Visit> void VisitLoadedObjects(IncludeInactive inactive, Visit&& visit) {
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        for (const auto& root : std::vector<std::shared_ptr<SceneObject>>(scene->Roots()))
            if (root->VisitSubtree(inactive, visit) == IterationDecision::Break) return;
}
}  // namespace detail

// The first component of type T on an active object of the loaded scenes, or none.
template <class T> Ref<T> FindFirstInScenes() {
    Ref<T> found;
    detail::VisitLoadedObjects(IncludeInactive::No, [&](const SceneObject& o) {
        found = o.Find<T>();
        return found ? IterationDecision::Break : IterationDecision::Continue;
    });
    return found;
}

// Every component of type T on active objects of the loaded scenes, in hierarchy order.
template <class T> std::vector<Ref<T>> FindAllInScenes() {
    std::vector<Ref<T>> found;
    detail::VisitLoadedObjects(IncludeInactive::No, [&](const SceneObject& o) {
        for (auto& c : o.FindAll<T>()) found.push_back(c);
        return IterationDecision::Continue;
    });
    return found;
}

// The first active scene object with this name in the loaded scenes, in hierarchy order, or none.
inline Ref<SceneObject> FindNamedInScenes(std::string_view name) {
    Ref<SceneObject> found;
    detail::VisitLoadedObjects(IncludeInactive::No, [&](const SceneObject& o) {
        if (o.Name() == name) found = Ref<SceneObject>(const_cast<SceneObject*>(&o));
        return found ? IterationDecision::Break : IterationDecision::Continue;
    });
    return found;
}

}  // namespace engine
