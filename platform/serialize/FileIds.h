#pragma once
// The ids that objects and components had in the file they were built from, so that
// writing them back keeps those ids and a file changes only where its content changed.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/reflect/Object.h"
#include "platform/reflect/Ref.h"

namespace engine {
class SceneObject;
}

namespace engine::serialize {

class FileIds {
public:
    void Set(const Object& object, std::int64_t id) { ids_[object.InstanceId()] = id; }
    std::optional<std::int64_t> Find(const Object& object) const {
        const auto it = ids_.find(object.InstanceId());
        return it == ids_.end() ? std::nullopt : std::optional(it->second);
    }

private:
    std::unordered_map<std::uint64_t, std::int64_t> ids_;  // by instance id, which is never reused
};

// What a scene or template file became: its root objects in order, and their file ids.
struct LoadedObjects {
    std::vector<Ref<SceneObject>> roots;
    FileIds ids;
};

}  // namespace engine::serialize
