// The engine's side of object lifecycles: creation hooks, activation, removal.
#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace engine {

void Engine::OnAttached(Component& component) {
    all_.push_back(&component);
    if (batchDepth_ > 0) batch_.push_back(&component);
    else if (component.Owner().ActiveInHierarchy()) Awaken(component);
}

void Engine::EndCreationBatch() {
    if (--batchDepth_ > 0) return;
    // Hooks may open batches of their own (instantiating in a creation hook), so the list
    // is taken before running them.
    std::vector<Component*> created;
    created.swap(batch_);
    for (Component* c : created)
        if (!c->IsDestroyed() && !c->Awoken() && c->Owner().ActiveInHierarchy()) Awaken(*c);
}

void Engine::Awaken(Component& component) {
    component.MarkAwoken();
    pendingStart_.push_back(&component);
    Guarded([&] { component.Awake(); });
    if (!component.IsDestroyed() && component.IsActiveAndEnabled()) Guarded([&] { component.OnEnable(); });
}

void Engine::OnActivated(SceneObject& object) {
    if (batchDepth_ > 0) return;  // the batch's end awakens what is active by then
    object.VisitSubtree(false, [this](const SceneObject& o) {
        for (const auto& c : o.Components()) {
            if (c->IsDestroyed()) continue;
            c->RefreshRunnable();
            if (!c->Awoken()) Awaken(*c);
            else if (c->Enabled()) Guarded([&] { c->OnEnable(); });
        }
        return true;
    });
}

void Engine::OnDeactivated(SceneObject& object) {
    object.VisitSubtree(true, [this](const SceneObject& o) {
        for (const auto& c : o.Components()) {
            if (c->IsDestroyed()) continue;
            c->RefreshRunnable();
            routines_.StopAll(*c);
            if (c->Awoken() && c->Enabled() && !o.ActiveInHierarchy()) Guarded([&] { c->OnDisable(); });
        }
        return true;
    });
}

void Engine::OnEnabledChanged(Component& component) {
    component.RefreshRunnable();
    if (!component.Awoken() || !component.Owner().ActiveInHierarchy()) return;
    if (component.Enabled()) Guarded([&] { component.OnEnable(); });
    else Guarded([&] { component.OnDisable(); });
}

void Engine::Destroy(EngineObject& object, double delay) {
    pendingDestroy_.push_back({object.weak_from_this(), time_.time + std::max(0.0, delay)});
}

void Engine::RunDeferredDestructions() {
    std::vector<std::shared_ptr<Object>> due;
    std::erase_if(pendingDestroy_, [&](const PendingDestroy& p) {
        if (p.due > time_.time) return false;
        if (auto o = p.object.lock()) due.push_back(std::move(o));
        return true;
    });
    for (const auto& o : due) DestroyImmediate(static_cast<EngineObject&>(*o));
}

void Engine::DestroyImmediate(EngineObject& object) {
    if (object.IsDestroyed()) return;
    if (auto* component = dynamic_cast<Component*>(&object)) {
        RemoveComponent(*component);
        return;
    }
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        auto self = std::static_pointer_cast<SceneObject>(sceneObject->shared_from_this());
        RemoveAll({self});
    }
}

void Engine::RemoveAll(const std::vector<std::shared_ptr<SceneObject>>& roots) {
    std::vector<SceneObject*> objects;
    for (const auto& root : roots)
        root->VisitSubtree(true, [&](const SceneObject& o) {
            if (!o.IsDestroyed()) objects.push_back(const_cast<SceneObject*>(&o));
            return true;
        });
    Remove(objects);
    // Detaching releases the objects; the roots are held here until the end. Scene roots
    // are pruned once per scene, so removing a whole scene stays linear.
    std::vector<Scene*> scenes;
    for (const auto& root : roots) {
        if (SceneObject* parent = root->ParentObject()) parent->DetachChild(*root);
        else if (Scene* scene = root->OwningScene(); scene && std::find(scenes.begin(), scenes.end(), scene) == scenes.end())
            scenes.push_back(scene);
    }
    for (Scene* scene : scenes) scene->RemoveDestroyedRoots();
}

void Engine::Remove(const std::vector<SceneObject*>& objects) {
    // Removal hooks first, for every object, while all of them can still be reached.
    for (SceneObject* o : objects)
        for (const auto& c : o->Components()) {
            if (c->IsDestroyed() || !c->Awoken()) continue;
            if (c->IsActiveAndEnabled()) Guarded([&] { c->OnDisable(); });
            Guarded([&] { c->OnDestroy(); });
        }
    for (SceneObject* o : objects) {
        for (const auto& c : o->Components()) {
            if (c->IsDestroyed()) continue;
            routines_.StopAll(*c);
            delayed_.Cancel(*c);
            c->MarkRemoved();
            c->RefreshRunnable();
            Bury(c);
        }
        o->MarkRemoved();
    }
}

void Engine::RemoveComponent(Component& component) {
    auto keep = std::static_pointer_cast<Component>(component.shared_from_this());
    if (component.Awoken()) {
        if (component.IsActiveAndEnabled()) Guarded([&] { component.OnDisable(); });
        Guarded([&] { component.OnDestroy(); });
    }
    routines_.StopAll(component);
    delayed_.Cancel(component);
    component.MarkRemoved();
    component.RefreshRunnable();
    Bury(keep);
    component.Owner().Detach(component);
}

void Engine::Bury(const std::shared_ptr<Component>& component) {
    // The frame lists hold plain pointers; the component stays allocated until they are
    // compacted at the end of the frame.
    graveyard_.push_back(component);
}

}  // namespace engine
