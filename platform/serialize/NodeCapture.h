#pragma once
// Reads the persisted state of live objects into nodes: the values of persisted fields,
// records and lists walked member by member, plain objects copied deeply (each receives the
// before-persist notification first), engine objects among `slots` as references within
// the file and any other engine object as a fixed reference.
#include <unordered_map>
#include <vector>

#include "platform/serialize/Json.h"
#include "platform/serialize/Node.h"

namespace engine::serialize {

using SlotsByObject = std::unordered_map<const Object*, std::size_t>;

class NodeCapture {
public:
    // Records, lists and plain objects nest at most this deep in what is captured, which
    // leaves room for the levels of the file around them within what texts may nest.
    static constexpr std::size_t kDeepestValue = kDeepestNesting - 16;

    explicit NodeCapture(const SlotsByObject* slots = nullptr) : slots_(slots) {}

    // The value of declared type `type` held at `address` in storage with `ops`.
    Node Capture(const void* address, const reflect::TypeInfo& type, const reflect::ValueOps& ops);
    // The persisted fields of `instance` (a record's address or an engine::Object).
    std::vector<NodeMember> CaptureMembers(const void* instance, const reflect::TypeInfo& type);

private:
    Node CaptureList(const void* address, const reflect::TypeInfo& type);
    Node CaptureObject(const std::shared_ptr<Object>& object);
    // Counts one level of nesting for its lifetime; throws past kDeepestValue.
    class Level;

    std::size_t depth_ = 0;
    const SlotsByObject* slots_;
    std::vector<const Object*> open_;  // plain objects being read, to refuse one that holds itself
};

// Sends the before-persist notification to an object that takes it.
void SendBeforePersist(const Object& object);

}  // namespace engine::serialize
