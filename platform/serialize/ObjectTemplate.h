#pragma once
// An object template: an authored hierarchy of scene objects that is instantiated at run
// time. It is compiled once (types found, fields decoded and checked) when its file is
// loaded, so an instantiation only creates objects and writes values.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/reflect/Object.h"
#include "platform/reflect/Ref.h"
#include "platform/serialize/FileIds.h"
#include "platform/serialize/Hierarchy.h"

namespace engine {

class SceneObject;

// Where an instance goes: under `parent` (none: a root of the active scene), at the
// template's own local placement unless a world position or rotation is given.
struct InstancePlacement {
    Ref<SceneObject> parent;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    // The root is named "<name> copy"; authoring tools that write the template back keep the name.
    bool copyName = true;
};

class ObjectTemplate : public EngineObject {
    DROPSTEP_OBJECT(ObjectTemplate)
public:
    ObjectTemplate() = default;
    explicit ObjectTemplate(serialize::Hierarchy plan) : plan_(std::move(plan)) {}

    // A template from the text of a template file; `source` names it in errors. Files it
    // names ({"$asset": ...}) come from the current engine's asset database.
    static std::shared_ptr<ObjectTemplate> FromText(std::string_view text, std::string_view source);
    // A template of a live hierarchy, as its persisted state is now.
    static std::shared_ptr<ObjectTemplate> FromObject(const SceneObject& root);

    // The name of the root object; empty for a template with no objects.
    std::string Name() const;
    std::string ToString() const override { return Name() + " (" + GetType().FullName() + ")"; }
    std::size_t ObjectCount() const { return plan_.objects.size(); }
    const serialize::Hierarchy& Plan() const { return plan_; }
    void SetPlan(serialize::Hierarchy plan) { plan_ = std::move(plan); }

    // Builds an instance in the current engine; its creation hooks run before this returns
    // (after the fields and the after-load notification), unless a creation batch is open.
    serialize::LoadedObjects Build(const InstancePlacement& placement) const;

private:
    serialize::Hierarchy plan_;
};

}  // namespace engine
