/*
 * Turns a plan back into the document form that ReadHierarchy takes: one entry per object in plan
 * order, with its components nested inside. Slots mean nothing outside the plan, so ids and
 * parents are written by looking the slot up in slotIds, and the encoder gets the same table. A
 * JSON path follows the loops for the encoder's use.
 */
#include "platform/serialize/HierarchyWriter.h"

#include "platform/serialize/NodeEncoder.h"
#include "platform/serialize/Scalars.h"

namespace engine::serialize {

namespace {

Json Transform(const ObjectPlan& object) {
    return Json{{"position", ScalarToJson(object.position)},
                {"rotation", ScalarToJson(object.rotation)},
                {"scale", ScalarToJson(object.scale)}};
}

}  // namespace

Json WriteHierarchy(const Hierarchy& plan, std::string_view source, const AssetDatabase* assets) {
    const NodeEncoder encoder(EncodeScope{source, plan.slotIds, assets});
    JsonPath path;
    const auto objectsSegment = path.Push("objects");
    Json objects = Json::array();
    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        const auto index = path.Push(i);
        const ObjectPlan& object = plan.objects[i];
        // Starts as an explicit array because a default Json is null, which the reader would
        // refuse for an object without components.
        Json components = Json::array();
        const auto componentsSegment = path.Push("components");
        for (std::size_t c = 0; c < object.components.size(); ++c) {
            const auto componentIndex = path.Push(c);
            const ComponentPlan& component = object.components[c];
            const auto fieldsSegment = path.Push("fields");
            components.push_back(Json{{"id", plan.slotIds[component.slot]},
                                      {"type", component.type->FullName()},
                                      {"enabled", component.enabled},
                                      {"fields", encoder.EncodeMembers(component.fields, path)}});
        }
        // The parent is an index into objects, not a slot, so it takes two lookups: parent 1 with
        // slot 3 is written as slotIds[3]. A root gets null, which ReadParent takes as no parent.
        const Json parent = object.parent ? Json(plan.slotIds[plan.objects[*object.parent].slot]) : Json(nullptr);
        objects.push_back(Json{{"id", plan.slotIds[object.slot]},
                               {"name", object.name},
                               {"active", object.active},
                               {"layer", object.layer},
                               {"parent", parent},
                               {"transform", Transform(object)},
                               {"components", std::move(components)}});
    }
    return Json{{"objects", std::move(objects)}};
}

}  // namespace engine::serialize
