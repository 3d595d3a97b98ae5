/*
 * Reads live storage into nodes, the opposite direction of NodeApplier. Capture chooses by the
 * declared type and recurses through records, lists and plain objects, while engine objects become
 * references and are not walked. Two pieces of state guard the recursion: depth_ limits the
 * nesting, and open_ holds the plain objects being read at the moment, so that a cycle is refused.
 */
#include "platform/serialize/NodeCapture.h"

#include <algorithm>
#include <string>

#include "platform/core/Component.h"
#include "platform/reflect/PersistenceCallbacks.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"

namespace engine::serialize {

void SendBeforePersist(const Object& object) {
    // The notification may update the object's persisted fields; it is the object's own
    // business, so the object is not const to it.
    if (auto* callbacks = dynamic_cast<PersistenceCallbacks*>(const_cast<Object*>(&object)))
        Engine::Guarded([callbacks] { callbacks->OnBeforePersist(); });
}

class NodeCapture::Level {
public:
    Level(NodeCapture& capture, const reflect::TypeInfo& type) : capture_(capture) {
        if (++capture_.depth_ > kDeepestValue) {
            // A constructor that throws gets no destructor call, so the count is put back by hand.
            // With kDeepestValue at 256 - 16 = 240, level 240 still passes and level 241 throws.
            --capture_.depth_;
            throw InvalidOperationError("cannot write " + type.FullName() + ": values nest more than " +
                                        std::to_string(kDeepestValue) +
                                        " levels deep there, deeper than files are read back");
        }
    }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level() { --capture_.depth_; }

private:
    NodeCapture& capture_;
};

Node NodeCapture::Capture(const void* address, const reflect::TypeInfo& type, const reflect::ValueOps& ops) {
    Node node;
    node.type = &type;
    switch (type.Kind()) {
        case reflect::TypeKind::Primitive:
        case reflect::TypeKind::Enum:
            node.kind = Node::Kind::Value;
            ops.toValue(address, node.value);
            return node;
        case reflect::TypeKind::Record:
            node.kind = Node::Kind::Record;
            node.members = CaptureMembers(address, type);
            return node;
        case reflect::TypeKind::List:
            return CaptureList(address, type);
        case reflect::TypeKind::Reference:
            break;
    }
    reflect::Value held;
    ops.toValue(address, held);
    // The lock keeps the object alive while it is being read.
    const std::shared_ptr<Object> object = held.LockObject();
    // An empty reference leaves the node at its default kind, None, with the declared type.
    if (!object) return node;
    if (!object->IsEngineObject()) return CaptureObject(object);
    if (slots_)
        if (const auto slot = slots_->find(object.get()); slot != slots_->end()) {
            node.kind = Node::Kind::LocalRef;
            // Takes the type the object really has, which may be derived from the declared one,
            // just as the decoder does for a "$ref".
            node.type = &object->GetType();
            node.slot = slot->second;
            return node;
        }
    // Reached by engine objects outside the captured set, and by every engine object when no slots
    // were given.
    node.kind = Node::Kind::FixedRef;
    node.value = std::move(held);
    return node;
}

std::vector<NodeMember> NodeCapture::CaptureMembers(const void* instance, const reflect::TypeInfo& type) {
    // Records and plain objects take their level here and lists in CaptureList; scalars take none.
    // A list of records of numbers is therefore two levels deep.
    const Level level(*this, type);
    std::vector<NodeMember> members;
    // The cast is there because a field's address function takes a mutable pointer; the value is
    // only read through it.
    void* mutableInstance = const_cast<void*>(instance);
    for (const reflect::FieldInfo* field : type.Fields())
        if (field->IsPersisted())
            members.push_back({field, Capture(field->address(mutableInstance), *field->type, field->ops)});
    return members;
}

Node NodeCapture::CaptureList(const void* address, const reflect::TypeInfo& type) {
    const Level level(*this, type);
    const reflect::ListOps& list = *type.List();
    void* mutableList = const_cast<void*>(address);
    Node node;
    node.kind = Node::Kind::List;
    node.type = &type;
    const std::size_t count = list.size(address);
    node.elements.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        node.elements.push_back(Capture(list.at(mutableList, i), *list.element, list.elementOps));
    return node;
}

Node NodeCapture::CaptureObject(const std::shared_ptr<Object>& object) {
    // Only objects still being read count as a cycle. An object held by two fields side by side is
    // not refused: it is captured twice, as two separate copies.
    if (std::find(open_.begin(), open_.end(), object.get()) != open_.end())
        throw InvalidOperationError("cannot write " + object->ToString() +
                                    ": it holds itself through its fields, which files cannot express");
    // Must come before CaptureMembers, so that fields the object updates in its notification are
    // captured with their new values.
    SendBeforePersist(*object);
    open_.push_back(object.get());
    Node node;
    node.kind = Node::Kind::Object;
    node.type = &object->GetType();
    // The cast passes the address of the Object base, the same address NodeApplier hands to
    // ApplyMembers when it writes the fields back.
    node.members = CaptureMembers(static_cast<const Object*>(object.get()), *node.type);
    open_.pop_back();
    return node;
}

}  // namespace engine::serialize
