#pragma once
// An object template: an authored hierarchy of scene objects that is instantiated at run
// time. It is compiled once (types found, fields decoded and checked) when its file is
// read, so an instantiation only creates objects and writes values. A deferred template
// reads its file on first use instead: a list naming many templates costs nothing until
// one of them is built.
#include <functional>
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
    // Returns the plan of a deferred template's file, or throws the file's FormatError.
    using PlanReader = std::function<serialize::Hierarchy()>;

    ObjectTemplate() = default;
    explicit ObjectTemplate(serialize::Hierarchy plan) : plan_(std::move(plan)) {}
    // A template whose plan `read` supplies on first use; a read that throws is tried again
    // at the next use, so every use of a malformed file reports the same error.
    explicit ObjectTemplate(PlanReader read) : read_(std::move(read)) {}

    // A template from the text of a template file; `source` names it in errors. Files it
    // names ({"$asset": ...}) come from the current engine's asset database.
    static std::shared_ptr<ObjectTemplate> FromText(std::string_view text, std::string_view source);
    // A template of a live hierarchy, as its persisted state is now.
    static std::shared_ptr<ObjectTemplate> FromObject(const SceneObject& root);

    // The name of the root object; empty for a template with no objects.
    std::string Name() const;
    std::string ToString() const override { return Name() + " (" + GetType().FullName() + ")"; }
    std::size_t ObjectCount() const { return Plan().objects.size(); }
    const serialize::Hierarchy& Plan() const {
        if (read_) ReadPlan();
        return plan_;
    }
    void SetPlan(serialize::Hierarchy plan) {
        plan_ = std::move(plan);
        read_ = nullptr;
    }
    // Whether the plan is at hand (not deferred, or deferred and read).
    bool IsRead() const { return !read_; }

    // Builds an instance in the current engine; its creation hooks run before this returns
    // (after the fields and the after-load notification), unless a creation batch is open.
    serialize::LoadedObjects Build(const InstancePlacement& placement) const;

private:
    void ReadPlan() const;

    // Read on first use, hence mutable: reading changes what the template costs, not what it is.
    mutable serialize::Hierarchy plan_;
    mutable PlanReader read_;
    // Set while the file is read, so a file that names itself finds the template without
    // reading it again.
    mutable bool reading_ = false;
};

}  // namespace engine
