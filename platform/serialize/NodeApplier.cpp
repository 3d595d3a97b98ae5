/*
 * Walks a node tree and writes it into storage through the reflected operations of each field.
 * Apply picks the way by node kind and recurses through ApplyMembers and ApplyList, while objects
 * it creates on the way are gathered in the caller's list. The caller then passes that list to
 * SendAfterLoad, once the references and fields are all written.
 */
#include "platform/serialize/NodeApplier.h"

#include "platform/core/Component.h"
#include "platform/reflect/PersistenceCallbacks.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"

namespace engine::serialize {

namespace {
void Store(const reflect::ValueOps& ops, void* address, const reflect::Value& value) {
    if (!ops.fromValue(address, value)) throw InvalidOperationError("a value read from a file does not fit its field");
}
}  // namespace

bool TakesAfterLoad(const Object& object) { return dynamic_cast<const PersistenceCallbacks*>(&object) != nullptr; }

// Each call is guarded on its own, so an object that throws does not keep the ones after it from
// being notified.
void SendAfterLoad(const std::vector<std::shared_ptr<Object>>& objects) {
    for (const auto& object : objects)
        if (auto* callbacks = dynamic_cast<PersistenceCallbacks*>(object.get()))
            Engine::Guarded([callbacks] { callbacks->OnAfterLoad(); });
}

void NodeApplier::Apply(const Node& node, void* address, const reflect::ValueOps& ops) {
    switch (node.kind) {
        case Node::Kind::None:
            Store(ops, address, reflect::Value());
            return;
        case Node::Kind::Value:
        case Node::Kind::FixedRef:
            Store(ops, address, node.value);
            return;
        case Node::Kind::Record:
            ApplyMembers(node.members, address);
            return;
        case Node::Kind::List:
            ApplyList(node, address);
            return;
        case Node::Kind::LocalRef:
            // The slot must already hold its object when this runs; the index is not checked.
            Store(ops, address, reflect::Value(slots_[node.slot]));
            return;
        case Node::Kind::Object: {
            const std::shared_ptr<Object> object = node.type->Create();
            // Members are filled before the object is stored and collected, so a plain object
            // nested in this one enters loaded_ first.
            ApplyMembers(node.members, object.get());
            Store(ops, address, reflect::Value(object));
            if (TakesAfterLoad(*object)) loaded_.push_back(object);
            return;
        }
    }
}

void NodeApplier::ApplyMembers(const std::vector<NodeMember>& members, void* instance) {
    // Only the members listed in the node are written; other fields keep the value they have in
    // the instance.
    for (const NodeMember& member : members) Apply(member.node, member.field->address(instance), member.field->ops);
}

void NodeApplier::ApplyList(const Node& node, void* address) {
    const reflect::ListOps& list = *node.type->List();
    // Elements start from their defaults: members an element does not name keep those.
    list.resize(address, 0);
    // The list gets its full size before an element is written, so no later growth can move an
    // element whose address is in use.
    list.resize(address, node.elements.size());
    for (std::size_t i = 0; i < node.elements.size(); ++i)
        Apply(node.elements[i], list.at(address, i), list.elementOps);
}

}  // namespace engine::serialize
