// The engine's side of object lifecycles: creation hooks, activation, removal.
#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace engine {

void Engine::OnAttached(Component& component) {
    lists_[ComponentList::kAll].Add(component);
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
// Adds the objects of a subtree to `objects`, which holds them while hooks run on them: hooks
// may change the hierarchy, or remove objects of it.
void CollectSubtree(const SceneObject& root, IncludeInactive inactive,
                    std::vector<std::shared_ptr<SceneObject>>& objects) {
    root.VisitSubtree(inactive, [&](const SceneObject& o) {
        if (!o.IsDestroyed())
            objects.push_back(std::static_pointer_cast<SceneObject>(const_cast<SceneObject&>(o).shared_from_this()));
        return IterationDecision::Continue;
    });
}

std::vector<std::shared_ptr<SceneObject>> Subtree(const SceneObject& root, IncludeInactive inactive) {
    std::vector<std::shared_ptr<SceneObject>> objects;
    CollectSubtree(root, inactive, objects);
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

void Engine::OnRunnableChanged(Component& component) {
    for (std::uint8_t phase = ComponentList::kFixedStep; phase < ComponentList::kCount; ++phase) {
        const auto id = static_cast<ComponentList::Id>(phase);
        if (component.Runnable() && !component.LeftPhase(id))
            lists_[id].Add(component);
        else
            lists_[id].Remove(component);
    }
}

void Engine::OnLeftPhase(Component& component, ComponentList::Id phase) { lists_[phase].Remove(component); }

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
    // The list of a removal made from a removal hook is a new one; the outermost keeps its
    // room for the next, so tearing down a large level does not allocate a list every time.
    std::vector<std::shared_ptr<SceneObject>> objects = std::move(removing_);
    for (const auto& root : roots) CollectSubtree(*root, IncludeInactive::Yes, objects);
    Remove(objects);
    objects.clear();
    removing_ = std::move(objects);
}

void Engine::Remove(const std::vector<std::shared_ptr<SceneObject>>& objects) {
    // Removal hooks first, for every object, while all of them can still be reached.
    for (const auto& o : objects)
        for (const auto& c : o->Components()) {
            if (c->IsDestroyed() || !c->Created()) continue;
            if (c->IsEnabledInTree()) Guarded([&] { c->OnDeactivate(); });
            Guarded([&] { c->OnRemove(); });
        }
    // Then each object is marked, parents before children, and leaves its parent unless that
    // goes too. `objects` holds them all until the end.
    for (const auto& o : objects) {
        for (const auto& c : o->Components()) {
            if (c->IsDestroyed()) continue;
            routines_.StopAll(*c);
            delayed_.Cancel(*c);
            c->MarkRemoved({});
            c->RefreshRunnable();
            Bury(c);
        }
        o->MarkRemoved({});
        LeaveParentOrScene(*o);
    }
}

void Engine::LeaveParentOrScene(SceneObject& object) {
    // The roots, and any object a removal hook moved out of the hierarchy, leave in constant
    // time: removing objects one by one costs the same per object however many siblings they
    // have. The rest go with their parents.
    if (SceneObject* parent = object.ParentObject()) {
        if (!parent->IsDestroyed()) parent->DetachChild({}, object);
    } else if (Scene* scene = object.OwningScene()) {
        scene->RemoveRoot(object);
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
    // Not runnable any more, it has left the phase lists. The lists of components still to
    // get their first-frame call hold plain pointers, so the component stays allocated until
    // the end of the frame.
    lists_[ComponentList::kAll].Remove(*component);
    graveyard_.push_back(component);
}

}  // namespace engine
