#pragma once
// An entity of a loaded scene: a name, an active flag, a layer, a place in the hierarchy,
// a transform, and the components it carries.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineBadge.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Forward.h"
#include "platform/core/MovedObjects.h"
#include "platform/core/SiblingList.h"
#include "platform/core/Transform.h"
#include "platform/core/Traversal.h"
#include "platform/core/WalkStack.h"
#include "platform/reflect/Object.h"
#include "platform/reflect/ObjectPool.h"
#include "platform/reflect/Ref.h"

namespace engine {

enum class KeepWorldPlacement : bool { No, Yes };

class SceneObject : public EngineObject {
    DROPSTEP_OBJECT(SceneObject)
public:
    explicit SceneObject(std::string name = "SceneObject");
    ~SceneObject() override;

    // A new empty object in the active scene, or under `parent`.
    static Ref<SceneObject> Create(std::string name = "SceneObject", const Ref<SceneObject>& parent = nullptr);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The name followed by the type, as the engine renders an object.
    std::string ToString() const override;

    bool IsActive() const { return active_; }
    bool IsActiveInTree() const { return activeInTree_; }
    void SetActivation(bool active);
    void Activate() { SetActivation(true); }
    void Deactivate() { SetActivation(false); }

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    engine::Transform& Transform() { return transform_; }
    const engine::Transform& Transform() const { return transform_; }

    // Hierarchy.
    Ref<SceneObject> Parent() const;
    SceneObject* ParentObject() const { return parent_; }
    // Re-parents, keeping the world placement or the local one.
    void SetParent(const Ref<SceneObject>& parent, KeepWorldPlacement keep = KeepWorldPlacement::Yes);
    std::size_t ChildCount() const { return children_.Count(); }
    Ref<SceneObject> Child(std::size_t index) const;
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_.InOrder(); }
    Ref<SceneObject> FindChild(std::string_view name) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    SceneObject& Root();
    bool IsDescendantOf(const SceneObject& ancestor) const;
    Scene* OwningScene() const;

    // Components.
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
    Ref<Component> Add(const reflect::TypeInfo& type);
    template <class T> Ref<T> Add() {
        auto component = MakeObject<T>();
        Attach(component);
        return Ref<T>(component);
    }
    template <class T> Ref<T> Find() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsLive(*c)) return Ref<T>(t);
        return nullptr;
    }
    template <class T> std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsLive(*c)) found.push_back(Ref<T>(t));
        return found;
    }
    // By type, or by the type's simple or full name.
    Ref<Component> Find(const reflect::TypeInfo& type) const;
    Ref<Component> Find(std::string_view typeName) const;

    // This object first, then its descendants depth first; inactive ones only if asked.
    template <class T> Ref<T> FindBelow(IncludeInactive inactive = IncludeInactive::No) const {
        Ref<T> found;
        VisitSubtree(inactive, [&](const SceneObject& o) {
            found = o.Find<T>();
            return found ? IterationDecision::Break : IterationDecision::Continue;
        });
        return found;
    }
    template <class T> std::vector<Ref<T>> FindAllBelow(IncludeInactive inactive = IncludeInactive::No) const {
        std::vector<Ref<T>> found;
        VisitSubtree(inactive, [&](const SceneObject& o) {
            for (auto& c : o.FindAll<T>()) found.push_back(c);
            return IterationDecision::Continue;
        });
        return found;
    }
    // This object first, then its ancestors.
    template <class T> Ref<T> FindAbove() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto found = o->Find<T>()) return found;
        return nullptr;
    }

    // Visits this object and its descendants, depth first, until `visit` says Break. The
    // walk keeps its own stack, a place per level, so a hierarchy of any depth or width is
    // safe and costs no more memory than its depth; `visit` must not change the hierarchy
    // (collect first, then change).
    template <class Visit> IterationDecision VisitSubtree(IncludeInactive inactive, Visit&& visit) const {
        auto skipped = [inactive](const SceneObject& o) { return inactive == IncludeInactive::No && !o.activeInTree_; };
        if (skipped(*this)) return IterationDecision::Continue;
        if (visit(*this) == IterationDecision::Break) return IterationDecision::Break;
        WalkStack<WalkPlace> pending;
        if (!children_.Empty()) pending.Push({this, 0});
        while (!pending.Empty()) {
            WalkPlace& place = pending.Top();
            const SiblingList& siblings = place.parent->children_;
            if (place.next == siblings.Places()) {
                pending.Pop();
                continue;
            }
            const SceneObject* o = siblings.At(place.next++);
            if (!o || skipped(*o)) continue;
            if (visit(*o) == IterationDecision::Break) return IterationDecision::Break;
            if (!o->children_.Empty()) pending.Push({o, 0});
        }
        return IterationDecision::Continue;
    }

    // Engine side: attaching components, the hierarchy and the active-state propagation.
    void Attach(const std::shared_ptr<Component>& component);
    void Detach(EngineBadge, const Component& component);
    void AttachChild(const std::shared_ptr<SceneObject>& child, std::size_t index);
    std::shared_ptr<SceneObject> DetachChild(EngineBadge, const SceneObject& child);
    void SetOwningScene(EngineBadge, Scene* scene) { scene_ = scene; }
    void RefreshActiveInTree();
    void MarkRemoved(EngineBadge) { MarkDestroyed(); }
    // The transform of this object (and so of its subtree) changed: the engine keeps a
    // list of moved objects for systems that follow placements (physics).
    void NoteMoved(EngineBadge);
    // The index of this object among the records a system keeps of objects (the physics: the
    // colliders and bodies on it), so that the system finds its record without a search. The
    // system checks that the record it names is this object's.
    static constexpr std::uint32_t kNoSystemRecord = 0xFFFFFFFF;
    std::uint32_t SystemRecord() const { return systemRecord_; }
    void SetSystemRecord(SystemBadge, std::uint32_t record) { systemRecord_ = record; }

private:
    static bool IsLive(const Component& c);
    friend class SiblingList;  // keeps siblingPlace_

    // A level of a subtree walk: the object whose children it visits and the next place.
    struct WalkPlace {
        const SceneObject* parent;
        std::size_t next;
    };
    void RefreshOwnActiveInTree();

    // What hierarchy walks and removals read comes first, next to the object's header, so
    // that a pass over many objects reads as few lines of each as it can.
    bool active_ = true;
    bool activeInTree_ = true;
    int layer_ = 0;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    SiblingList children_;
    std::size_t siblingPlace_ = 0;  // in the parent's children, or in the scene's roots
    MovedMark moved_;               // while in the engine's list of moved objects
    std::uint32_t systemRecord_ = kNoSystemRecord;
    std::string name_;
    engine::Transform transform_;
};

}  // namespace engine
