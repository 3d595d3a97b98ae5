#pragma once
// The plan of one or more object hierarchies, as read from a scene or template file or
// taken from live objects: everything needed to build them again, already checked.
//
// Every object and component has a slot (its place in the list of things built) and the
// id it has in its file; references within the plan name slots.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/Math.h"
#include "platform/serialize/Node.h"

namespace engine::serialize {

struct ComponentPlan {
    const reflect::TypeInfo* type = nullptr;
    bool enabled = true;
    std::size_t slot = 0;
    std::vector<NodeMember> fields;
};

struct ObjectPlan {
    std::string name;
    bool active = true;
    int layer = 0;
    std::optional<std::size_t> parent;  // index into Hierarchy::objects; none for a root
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
    std::size_t slot = 0;
    std::vector<ComponentPlan> components;
};

struct Hierarchy {
    // Parents before their children; children of one parent in their order.
    std::vector<ObjectPlan> objects;
    // The file id of each slot.
    std::vector<std::int64_t> slotIds;
};

}  // namespace engine::serialize
