/*
 * Turns a plan into live objects in three passes: scene objects linked to their parents, then the
 * components attached to them, then the field values. The first two passes store what they make
 * under its slot number, and the last one hands that slot list to the applier. If either of the
 * last two passes throws, the roots are removed and the exception goes on to the caller.
 */
#include "platform/serialize/HierarchyBuilder.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/serialize/NodeApplier.h"

namespace engine::serialize {

namespace {

std::shared_ptr<SceneObject> MakeObject(const ObjectPlan& plan) {
    auto object = std::make_shared<SceneObject>(plan.name);
    object->SetLayer(plan.layer);
    engine::Transform& transform = object->Transform();
    transform.SetLocalPosition(plan.position);
    transform.SetLocalRotation(plan.rotation);
    transform.SetLocalScale(plan.scale);
    if (!plan.active) object->Deactivate();
    return object;
}

void AddComponents(const Hierarchy& plan, const std::vector<SceneObject*>& objects, BuiltHierarchy& built) {
    for (std::size_t i = 0; i < plan.objects.size(); ++i)
        for (const ComponentPlan& c : plan.objects[i].components) {
            // The cast is unchecked: the plan's type must derive from Component and have a
            // factory, which the reader checks for types named in a file.
            auto component = std::static_pointer_cast<Component>(c.type->Create());
            objects[i]->Attach(component);
            if (!c.enabled) component->SetEnabled(false);
            built.slots[c.slot] = std::move(component);
        }
}

// Whether components of a type take the after-load notification, asked once per type: the
// cross-cast that answers it is slow, and a level holds hundreds of components of few types.
class AfterLoadTypes {
public:
    bool Takes(const Object& component) {
        const reflect::TypeInfo* type = &component.GetType();
        for (const auto& [known, takes] : known_)
            if (known == type) return takes;
        known_.emplace_back(type, TakesAfterLoad(component));
        return known_.back().second;
    }

private:
    std::vector<std::pair<const reflect::TypeInfo*, bool>> known_;
};

// Runs once every slot is filled, so a field may refer to an object or component that comes later
// in the plan.
void WriteFields(const Hierarchy& plan, BuiltHierarchy& built) {
    NodeApplier applier(built.slots, built.loaded);
    AfterLoadTypes afterLoad;
    for (const ObjectPlan& o : plan.objects)
        for (const ComponentPlan& c : o.components) {
            const std::shared_ptr<Object>& component = built.slots[c.slot];
            applier.ApplyMembers(c.fields, component.get());
            // The applier appends to the same list, so whatever it adds for this component's
            // fields comes before the component itself.
            if (afterLoad.Takes(*component)) built.loaded.push_back(component);
        }
}

}  // namespace

BuiltHierarchy BuildHierarchy(const Hierarchy& plan) {
    BuiltHierarchy built;
    built.slots.resize(plan.slotIds.size());
    std::vector<SceneObject*> objects;
    objects.reserve(plan.objects.size());
    for (const ObjectPlan& o : plan.objects) {
        auto object = MakeObject(o);
        // Parents come before children in the plan, so the parent's entry in objects already
        // exists. Inserting at ChildCount() appends, which keeps the children in plan order.
        if (o.parent)
            objects[*o.parent]->AttachChild(object, objects[*o.parent]->ChildCount());
        else
            built.roots.push_back(object);
        objects.push_back(object.get());
        built.slots[o.slot] = std::move(object);
    }
    try {
        AddComponents(plan, objects, built);
        WriteFields(plan, built);
    } catch (...) {
        if (Engine* engine = Engine::TryCurrent()) engine->RemoveAll(built.roots);
        throw;
    }
    return built;
}

FileIds IdsOf(const Hierarchy& plan, const BuiltHierarchy& built) {
    FileIds ids;
    // An empty slot has no instance to record an id for.
    for (std::size_t slot = 0; slot < built.slots.size(); ++slot)
        if (built.slots[slot]) ids.Set(*built.slots[slot], plan.slotIds[slot]);
    return ids;
}

std::vector<Ref<SceneObject>> RootRefs(const BuiltHierarchy& built) { return {built.roots.begin(), built.roots.end()}; }

}  // namespace engine::serialize
