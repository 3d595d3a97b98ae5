#pragma once
// Writes nodes into storage: value kinds as they are, records and lists member by member,
// a fresh plain object for each object node, and references to the objects built for their
// slots. Nodes come checked from the decoder or from live objects, so writing cannot fail.
// The plain objects made that take the after-load notification are collected, inner ones
// first, for the caller to notify once every field is written.
#include <memory>
#include <span>
#include <vector>

#include "platform/serialize/Node.h"

namespace engine::serialize {

class NodeApplier {
public:
    NodeApplier(std::span<const std::shared_ptr<Object>> slots, std::vector<std::shared_ptr<Object>>& loaded)
        : slots_(slots), loaded_(loaded) {}

    void Apply(const Node& node, void* address, const reflect::ValueOps& ops);
    // Writes the members into `instance` (a record's address or an engine::Object).
    void ApplyMembers(const std::vector<NodeMember>& members, void* instance);

private:
    void ApplyList(const Node& node, void* address);

    std::span<const std::shared_ptr<Object>> slots_;
    std::vector<std::shared_ptr<Object>>& loaded_;
};

// Whether `object` takes the after-load notification.
bool TakesAfterLoad(const Object& object);
// Sends the after-load notification to each object, in order; what one throws is logged.
void SendAfterLoad(const std::vector<std::shared_ptr<Object>>& objects);

}  // namespace engine::serialize
