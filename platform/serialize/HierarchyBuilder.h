#pragma once
// Builds the objects of a plan: scene objects with their placement and hierarchy, the
// components, then every field (references resolve to the objects just built). The roots
// are not attached to any scene; the caller places them. Run it inside a creation batch:
// creation hooks must wait until the fields are written and the after-load notification
// sent. If a constructor throws, what was built is removed without running any hook.
#include <memory>
#include <vector>

#include "platform/serialize/FileIds.h"
#include "platform/serialize/Hierarchy.h"

namespace engine {
class SceneObject;
}

namespace engine::serialize {

struct BuiltHierarchy {
    std::vector<std::shared_ptr<SceneObject>> roots;
    std::vector<std::shared_ptr<Object>> slots;   // what each slot of the plan became
    std::vector<std::shared_ptr<Object>> loaded;  // what takes the after-load notification, in order
};

BuiltHierarchy BuildHierarchy(const Hierarchy& plan);

// The file ids of the built objects.
FileIds IdsOf(const Hierarchy& plan, const BuiltHierarchy& built);
std::vector<Ref<SceneObject>> RootRefs(const BuiltHierarchy& built);

}  // namespace engine::serialize
