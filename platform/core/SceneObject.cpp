/*
 * Keeps a tree in which a parent owns its children through shared pointers and each child points
 * back with a plain pointer. Attaching under a parent clears the child's scene pointer, so the
 * scene is found by climbing to the root. The effective active state is cached per object:
 * SetActivation and SetParent recompute it down the subtree, then notify the engine only for the
 * object they were called on, and only if its cached state changed.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/reflect/Registration.h"

namespace engine {

// The two active properties differ: "active" is this object's own flag and writing it propagates
// through SetActivation, while "activeInHierarchy" is the cached result and has no setter.
DROPSTEP_REFLECT_CLASS(SceneObject, "Dropstep.SceneObject", EngineObject) {
    type.Property<&SceneObject::Name, &SceneObject::SetName>("name")
        .Property<&SceneObject::IsActive, &SceneObject::SetActivation>("active")
        .Property<&SceneObject::IsActiveInTree>("activeInHierarchy")
        .Property<&SceneObject::Layer, &SceneObject::SetLayer>("layer");
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

// Releases the hierarchy below one level at a time: a deep chain of objects must not end in
// a chain of nested destructor calls.
SceneObject::~SceneObject() {
    SiblingList::Items releasing = children_.TakeAll();
    while (!releasing.empty()) {
        std::shared_ptr<SceneObject> child = std::move(releasing.back());
        releasing.pop_back();
        child->parent_ = nullptr;
        // The local pointer accounts for one use, so a count of 1 means the child dies at the end
        // of this pass.
        if (child.use_count() > 1) continue;  // held elsewhere: it stays, with its subtree
        // Emptying the dying child's list first means its own destructor finds nothing to release,
        // which keeps the nesting one level deep.
        for (auto& grandchild : child->children_.TakeAll()) releasing.push_back(std::move(grandchild));
    }
    components_.clear();  // while the object is whole: before its name and transform go
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    auto object = MakeObject<SceneObject>(std::move(name));
    if (SceneObject* p = parent.get())
        p->AttachChild(object, p->ChildCount());
    else
        Engine::Current().Scenes().ActiveScene().AddRoot(object);
    // The cached state starts as true, so an object created under an inactive parent would read as
    // active without this.
    object->RefreshActiveInTree();
    return Ref<SceneObject>(object);
}

std::string SceneObject::ToString() const { return name_ + " (" + GetType().FullName() + ")"; }

// Under an inactive parent only the own flag changes: the cached state stays false, so the engine
// hears nothing until an ancestor's activation makes a difference.
void SceneObject::SetActivation(bool active) {
    if (active_ == active) return;
    active_ = active;
    const bool wasActive = activeInTree_;
    RefreshActiveInTree();
    if (wasActive == activeInTree_) return;
    if (Engine* engine = Engine::TryCurrent()) {
        if (activeInTree_)
            engine->OnActivated(*this);
        else
            engine->OnDeactivated(*this);
    }
}

void SceneObject::RefreshActiveInTree() {
    RefreshOwnActiveInTree();
    if (children_.Empty()) return;
    // Parents before children, each reading its parent's state: no recursion.
    WalkStack<SceneObject*> pending;
    auto push = [&](SceneObject* child) { pending.Push(child); };
    children_.ForEach(push);
    while (!pending.Empty()) {
        SceneObject* o = pending.Pop();
        // Must come before the children are pushed, because they read this object's cached state
        // when their turn comes.
        o->RefreshOwnActiveInTree();
        o->children_.ForEach(push);
    }
}

void SceneObject::RefreshOwnActiveInTree() {
    // The own flag survives an inactive parent: a child with active_ true reads false while its
    // parent is off and true again once the parent is back, whereas a child switched off itself
    // stays off.
    activeInTree_ = (parent_ ? parent_->activeInTree_ : true) && active_;
    for (const auto& c : components_) c->RefreshRunnable();
}

Ref<SceneObject> SceneObject::Parent() const { return Ref<SceneObject>(parent_); }

void SceneObject::SetParent(const Ref<SceneObject>& parent, KeepWorldPlacement keep) {
    SceneObject* newParent = parent.get();
    if (newParent == parent_) return;
    // Starts at the new parent itself, so parenting an object to itself is refused too. It runs
    // before anything is modified, so a throw leaves the hierarchy intact.
    for (const SceneObject* p = newParent; p; p = p->parent_)
        if (p == this) throw InvalidOperationError("cannot parent '" + name_ + "' under its own descendant");
    // World values depend on the current ancestors, so they are read before the object is
    // detached.
    const Vector3 position = transform_.Position();
    const Quaternion rotation = transform_.Rotation();
    const Vector3 scale = transform_.LossyScale();
    // Also read before detaching: a child has no scene pointer of its own, and once cut off from
    // its parent it could no longer reach the root that has one.
    Scene* scene = OwningScene();
    // Holds the object between the two lists; the old list gives up its ownership, and without
    // this pointer the object could be destroyed midway.
    std::shared_ptr<SceneObject> self;
    if (parent_)
        self = parent_->DetachChild({}, *this);
    else if (scene)
        self = scene->RemoveRoot(*this);
    else
        self = std::static_pointer_cast<SceneObject>(shared_from_this());
    const bool wasActive = activeInTree_;
    if (newParent)
        newParent->AttachChild(self, newParent->ChildCount());
    else if (scene)
        scene->AddRoot(self);
    if (keep == KeepWorldPlacement::Yes) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        const Vector3 parentScale = newParent ? newParent->transform_.LossyScale() : Vector3::One();
        // Local scale is world scale divided by the parent's, per axis: a world scale of 6 under a
        // parent scale of 2 gives 3. A parent scale of 0 has no inverse, so the world value is
        // used unchanged.
        auto safe = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.SetLocalScale(
            {safe(scale.x, parentScale.x), safe(scale.y, parentScale.y), safe(scale.z, parentScale.z)});
    }
    RefreshActiveInTree();
    NoteMoved({});
    if (wasActive == activeInTree_) return;
    if (Engine* engine = Engine::TryCurrent()) {
        if (activeInTree_)
            engine->OnActivated(*this);
        else
            engine->OnDeactivated(*this);
    }
}

// The mark makes repeated moves cheap: an object already recorded is not reported to the engine
// again.
void SceneObject::NoteMoved(EngineBadge) {
    if (moved_.Recorded()) return;
    if (Engine* engine = Engine::TryCurrent()) engine->NoteMoved(*this, moved_);
}

Ref<SceneObject> SceneObject::Child(std::size_t index) const {
    const auto& children = children_.InOrder();
    return index < children.size() ? Ref<SceneObject>(children[index]) : nullptr;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view name) const {
    Ref<SceneObject> found;
    children_.ForEach([&](SceneObject* c) {
        // ForEach cannot stop early, so the test on `found` is what keeps the first match in
        // order. Only direct children are considered.
        if (!found && c->name_ == name && !c->IsDestroyed()) found = Ref<SceneObject>(c);
    });
    return found;
}

std::size_t SceneObject::SiblingIndex() const {
    if (parent_) return parent_->children_.IndexOf(*this);
    return scene_ ? scene_->RootIndex(*this) : 0;
}

// The index counts positions after the object has been taken out: moving A to 2 in A, B, C leaves
// B, C and inserts at 2, giving B, C, A. An index past the end is clamped, which SetAsLastSibling
// relies on.
void SceneObject::SetSiblingIndex(std::size_t index) {
    if (SceneObject* parent = parent_) {
        auto self = parent->DetachChild({}, *this);
        parent->AttachChild(self, index);
    } else if (Scene* scene = scene_) {
        auto self = scene->RemoveRoot(*this);
        scene->AddRoot(self, index);
    }
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

SceneObject& SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Scene* SceneObject::OwningScene() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

// The type check comes first because the static cast below does no checking of its own.
Ref<Component> SceneObject::Add(const reflect::TypeInfo& type) {
    if (!Component::StaticType().IsAssignableFrom(type) || !type.HasFactory())
        throw ArgumentError("'" + type.FullName() + "' is not a component type that can be created");
    auto component = std::static_pointer_cast<Component>(type.Create());
    Attach(component);
    return Ref<Component>(component);
}

Ref<Component> SceneObject::Find(const reflect::TypeInfo& type) const {
    for (const auto& c : components_)
        if (IsLive(*c) && type.IsInstance(c.get())) return Ref<Component>(c);
    return nullptr;
}

Ref<Component> SceneObject::Find(std::string_view typeName) const {
    for (const auto& c : components_) {
        if (!IsLive(*c)) continue;
        // Climbs from the concrete type through the first base of each level, so a base type's
        // name finds a derived component; further bases are not searched.
        for (const reflect::TypeInfo* t = &c->GetType(); t; t = t->Bases().empty() ? nullptr : t->Bases().front())
            if (t->Name() == typeName || t->FullName() == typeName) return Ref<Component>(c);
    }
    return nullptr;
}

bool SceneObject::IsLive(const Component& c) { return !c.IsDestroyed(); }

// The owner is set before RefreshRunnable and the engine is told last, when the component is
// already listed and can be found on its object.
void SceneObject::Attach(const std::shared_ptr<Component>& component) {
    if (IsDestroyed()) throw InvalidOperationError("cannot add a component to the removed object '" + name_ + "'");
    component->SetOwner({}, this);
    components_.push_back(component);
    component->RefreshRunnable();
    if (Engine* engine = Engine::TryCurrent()) engine->OnAttached(*component);
}

void SceneObject::Detach(EngineBadge, const Component& component) {
    std::erase_if(components_, [&](const auto& c) { return c.get() == &component; });
}

// Expects a child that is in no other list, since its remembered place is overwritten on
// insertion. It does not recompute the active state; the caller does that when the parent changes.
void SceneObject::AttachChild(const std::shared_ptr<SceneObject>& child, std::size_t index) {
    child->parent_ = this;
    child->scene_ = nullptr;
    child->transform_.ParentChanged();
    children_.Insert(child, index);
}

// Returns what may be the last owning pointer, so a caller that wants to keep the child must hold
// the result. Null means it was not in this list.
std::shared_ptr<SceneObject> SceneObject::DetachChild(EngineBadge, const SceneObject& child) {
    auto removed = children_.Take(child);
    if (!removed) return nullptr;
    removed->parent_ = nullptr;
    removed->transform_.ParentChanged();
    return removed;
}

}  // namespace engine
