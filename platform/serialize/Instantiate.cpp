/*
 * Turns a plan into live scene objects and puts the new root where the caller wants it. The public
 * overloads only fill an InstancePlacement; they differ in the plan's source, which is a
 * template's stored plan or one captured from the live object at that moment. Both ways end in
 * InstantiatePlan, which builds, names, places and notifies inside one creation batch, and the
 * first root is handed back.
 */
#include "platform/serialize/Instantiate.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/SceneObject.h"
#include "platform/serialize/HierarchyBuilder.h"
#include "platform/serialize/HierarchyCapture.h"
#include "platform/serialize/NodeApplier.h"

namespace engine {

namespace {

// The parent is attached before the position and rotation are set, so both are applied to a
// transform that already has its parent. A value that is not given leaves what the plan stored. A
// parent whose get() is null counts as no parent, and the object becomes a root of the active
// scene.
void Place(const std::shared_ptr<SceneObject>& root, const InstancePlacement& placement, Engine& engine) {
    if (SceneObject* parent = placement.parent.get())
        parent->AttachChild(root, parent->ChildCount());
    else
        engine.Scenes().ActiveScene().AddRoot(root);
    if (placement.position) root->Transform().SetPosition(*placement.position);
    if (placement.rotation) root->Transform().SetRotation(*placement.rotation);
    root->RefreshActiveInTree();
}

Ref<SceneObject> InstantiateTemplate(const Ref<ObjectTemplate>& original, InstancePlacement placement) {
    const ObjectTemplate* objectTemplate = original.get();
    if (!objectTemplate) throw ArgumentMissingError("the template to instantiate is none");
    return Ref<SceneObject>(serialize::InstantiatePlan(objectTemplate->Plan(), placement).roots.front());
}

// Captures the source as it is now, so later changes to the original do not reach the copy. The
// array holds one object, which is why roots.front() is the copy of it.
Ref<SceneObject> Clone(const Ref<SceneObject>& original, InstancePlacement placement) {
    const SceneObject* object = original.get();
    if (!object) throw ArgumentMissingError("the scene object to instantiate is none");
    const SceneObject* roots[] = {object};
    return Ref<SceneObject>(serialize::InstantiatePlan(serialize::CaptureHierarchy(roots), placement).roots.front());
}

}  // namespace

namespace serialize {

BuiltHierarchy InstantiatePlan(const Hierarchy& plan, const InstancePlacement& placement) {
    // Checked before anything is built, because roots.front() below needs at least one root.
    if (plan.objects.empty()) throw InvalidOperationError("cannot instantiate a template that holds no objects");
    Engine& engine = Engine::Current();
    BuiltHierarchy built;
    {
        // Holds creation hooks back until this block ends. Building, placing and SendAfterLoad
        // must stay inside it, or hooks could run on objects that are not yet placed or notified.
        const CreationBatch batch(engine);
        built = BuildHierarchy(plan);
        const std::shared_ptr<SceneObject>& root = built.roots.front();
        // Only the root's name changes; the objects below it keep the names from the plan.
        if (placement.copyName) root->SetName(root->Name() + " copy");
        Place(root, placement, engine);
        SendAfterLoad(built.loaded);
    }
    return built;
}

}  // namespace serialize

Ref<SceneObject> Instantiate(const Ref<ObjectTemplate>& original) { return InstantiateTemplate(original, {}); }

Ref<SceneObject> Instantiate(const Ref<ObjectTemplate>& original, const Ref<SceneObject>& parent) {
    return InstantiateTemplate(original, {parent, std::nullopt, std::nullopt});
}

Ref<SceneObject> Instantiate(const Ref<ObjectTemplate>& original, Vector3 position, Quaternion rotation) {
    return InstantiateTemplate(original, {nullptr, position, rotation});
}

Ref<SceneObject> Instantiate(const Ref<ObjectTemplate>& original, const Ref<SceneObject>& parent, Vector3 position,
                             Quaternion rotation) {
    return InstantiateTemplate(original, {parent, position, rotation});
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original) { return Clone(original, {}); }

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
    return Clone(original, {parent, std::nullopt, std::nullopt});
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation) {
    return Clone(original, {nullptr, position, rotation});
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent, Vector3 position,
                             Quaternion rotation) {
    return Clone(original, {parent, position, rotation});
}

}  // namespace engine
