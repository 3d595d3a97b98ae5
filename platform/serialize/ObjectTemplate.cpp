/*
 * Makes object templates from text or from live objects, and builds instances from their plan.
 * Both factories hand a finished plan to the constructor, while Name and Build go through Plan(),
 * which calls ReadPlan as long as a reader is held.
 */
#include "platform/serialize/ObjectTemplate.h"

#include "platform/core/Engine.h"
#include "platform/reflect/Registration.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/HierarchyBuilder.h"
#include "platform/serialize/HierarchyCapture.h"
#include "platform/serialize/HierarchyReader.h"
#include "platform/serialize/Instantiate.h"
#include "platform/serialize/Json.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(ObjectTemplate, "Dropstep.ObjectTemplate", EngineObject) {}

std::shared_ptr<ObjectTemplate> ObjectTemplate::FromText(std::string_view text, std::string_view source) {
    const serialize::Json document = serialize::ParseJson(text, source);
    return std::make_shared<ObjectTemplate>(
        serialize::ReadHierarchy(document, source, serialize::HierarchyFile::Template, AssetDatabase::TryCurrent()));
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::FromObject(const SceneObject& root) {
    const SceneObject* roots[] = {&root};
    return std::make_shared<ObjectTemplate>(serialize::CaptureHierarchy(roots));
}

std::string ObjectTemplate::Name() const {
    const serialize::Hierarchy& plan = Plan();
    return plan.objects.empty() ? std::string() : plan.objects.front().name;
}

void ObjectTemplate::ReadPlan() const {
    // Reached again while read_ runs; the nested caller gets plan_ as it stands, before the result
    // is assigned.
    if (reading_) return;
    reading_ = true;
    try {
        plan_ = read_();
    } catch (...) {
        // The reader is kept and the flag cleared, so the next use reads again; a flag left set
        // would hand out the unread plan without an error.
        reading_ = false;
        throw;
    }
    reading_ = false;
    // Dropped only after success, since an empty reader is what marks the plan as read.
    read_ = nullptr;
}

serialize::LoadedObjects ObjectTemplate::Build(const InstancePlacement& placement) const {
    const serialize::Hierarchy& plan = Plan();
    const serialize::BuiltHierarchy built = serialize::InstantiatePlan(plan, placement);
    return {serialize::RootRefs(built), serialize::IdsOf(plan, built)};
}

}  // namespace engine
