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

std::string ObjectTemplate::Name() const { return plan_.objects.empty() ? std::string() : plan_.objects.front().name; }

serialize::LoadedObjects ObjectTemplate::Build(const InstancePlacement& placement) const {
    const serialize::BuiltHierarchy built = serialize::InstantiatePlan(plan_, placement);
    return {serialize::RootRefs(built), serialize::IdsOf(plan_, built)};
}

}  // namespace engine
