// The engine's side of object lifecycles: creation hooks, activation, removal.
#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace engine {

void Engine::OnAttached(Component& component) {
    all_.push_back(&component);
    if (batchDepth_ > 0)
        batch_.push_back(&component);
    else if (component.Owner().IsActiveInTree())
        RunCreation(component);
}

void Engine::EndCreationBatch() {
    if (--batchDepth_ > 0) return;
    // Hooks may open batches of their own (instantiating in a creation hook), so the list
    // is taken before running them.
    std::vector<Component*> created;
    created.swap(batch_);
    for (Component* c : created)
        if (!c->IsDestroyed() && !c->Created() && c->Owner().IsActiveInTree()) RunCreation(*c);
}

void Engine::RunCreation(Component& component) {
    component.MarkCreated({});
    pendingStart_.push_back(&component);
    Guarded([&] { component.OnCreate(); });
    if (!component.IsDestroyed() && component.IsEnabledInTree()) Guarded([&] { component.OnActivate(); });
}

namespace {
// The objects of a subtree, held while hooks run on them: hooks may change the hierarchy.
std::vector<std::shared_ptr<SceneObject>> Subtree(const SceneObject& root, IncludeInactive inactive) {
    std::vector<std::shared_ptr<SceneObject>> objects;
    root.VisitSubtree(inactive, [&](const SceneObject& o) {
        objects.push_back(std::static_pointer_cast<SceneObject>(const_cast<SceneObject&>(o).shared_from_this()));
        return IterationDecision::Continue;
    });
    return objects;
}
}  // namespace

void Engine::OnActivated(SceneObject& object) {
    if (batchDepth_ > 0) return;  // the batch's end runs the creation of what is active by then
    for (const auto& o : Subtree(object, IncludeInactive::No)) {
        if (!o->IsActiveInTree()) continue;  // deactivated by an earlier hook
        // By index: a hook may add components (they get their creation here too); removed
        // ones stay allocated until the end of the frame.
        for (std::size_t i = 0; i < o->Components().size(); ++i) {
            Component* c = o->Components()[i].get();
            if (c->IsDestroyed()) continue;
            c->RefreshRunnable();
            if (!c->Created())
                RunCreation(*c);
            else if (c->Enabled())
                Guarded([&] { c->OnActivate(); });
        }
    }
}

void Engine::OnDeactivated(SceneObject& object) {
    for (const auto& o : Subtree(object, IncludeInactive::Yes)) {
        for (std::size_t i = 0; i < o->Components().size(); ++i) {
            Component* c = o->Components()[i].get();
            if (c->IsDestroyed()) continue;
            c->RefreshRunnable();
            routines_.StopAll(*c);
            if (c->Created() && c->Enabled() && !o->IsActiveInTree()) Guarded([&] { c->OnDeactivate(); });
        }
    }
}

void Engine::OnEnabledChanged(Component& component) {
    component.RefreshRunnable();
    if (!component.Created() || !component.Owner().IsActiveInTree()) return;
    if (component.Enabled())
        Guarded([&] { component.OnActivate(); });
    else
        Guarded([&] { component.OnDeactivate(); });
}

void Engine::Remove(EngineObject& object, double delay) {
    pendingDestroy_.push_back({object.weak_from_this(), time_.gameTime + std::max(0.0, delay)});
}

void Engine::RunDeferredDestructions() {
    std::vector<std::shared_ptr<Object>> due;
    std::erase_if(pendingDestroy_, [&](const PendingDestroy& p) {
        if (p.due > time_.gameTime) return false;
        if (auto o = p.object.lock()) due.push_back(std::move(o));
        return true;
    });
    for (const auto& o : due) RemoveNow(static_cast<EngineObject&>(*o));
}

void Engine::RemoveNow(EngineObject& object) {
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
        root->VisitSubtree(IncludeInactive::Yes, [&](const SceneObject& o) {
            if (!o.IsDestroyed()) objects.push_back(const_cast<SceneObject*>(&o));
            return IterationDecision::Continue;
        });
    Remove(objects);
    // Detaching releases the objects; the roots are held here until the end. Scene roots
    // are pruned once per scene, so removing a whole scene stays linear.
    std::vector<Scene*> scenes;
    for (const auto& root : roots) {
        if (SceneObject* parent = root->ParentObject())
            parent->DetachChild({}, *root);
        else if (Scene* scene = root->OwningScene();
                 scene && std::find(scenes.begin(), scenes.end(), scene) == scenes.end())
            scenes.push_back(scene);
    }
    for (Scene* scene : scenes) scene->RemoveDestroyedRoots();
}

void Engine::Remove(const std::vector<SceneObject*>& objects) {
    // Removal hooks first, for every object, while all of them can still be reached.
    for (SceneObject* o : objects)
        for (const auto& c : o->Components()) {
            if (c->IsDestroyed() || !c->Created()) continue;
            if (c->IsEnabledInTree()) Guarded([&] { c->OnDeactivate(); });
            Guarded([&] { c->OnRemove(); });
        }
    for (SceneObject* o : objects) {
        for (const auto& c : o->Components()) {
            if (c->IsDestroyed()) continue;
            routines_.StopAll(*c);
            delayed_.Cancel(*c);
            c->MarkRemoved({});
            c->RefreshRunnable();
            Bury(c);
        }
        o->MarkRemoved({});
    }
}

void Engine::RemoveComponent(Component& component) {
    auto keep = std::static_pointer_cast<Component>(component.shared_from_this());
    if (component.Created()) {
        if (component.IsEnabledInTree()) Guarded([&] { component.OnDeactivate(); });
        Guarded([&] { component.OnRemove(); });
    }
    routines_.StopAll(component);
    delayed_.Cancel(component);
    component.MarkRemoved({});
    component.RefreshRunnable();
    Bury(keep);
    component.Owner().Detach({}, component);
}

void Engine::Bury(const std::shared_ptr<Component>& component) {
    // The frame lists hold plain pointers; the component stays allocated until they are
    // compacted at the end of the frame.
    graveyard_.push_back(component);
}

}  // namespace engine
