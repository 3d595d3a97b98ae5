/*
 * Turns a node tree into JSON. Encode chooses the form by node kind and recurses through the
 * member and list helpers, which hand down the declared type of each field or element. The shared
 * path follows the recursion and is turned into text only for a warning.
 */
#include "platform/serialize/NodeEncoder.h"

#include "platform/core/Log.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/Scalars.h"

namespace engine::serialize {

Json NodeEncoder::Encode(const Node& node, const reflect::TypeInfo& declared, JsonPath& path) const {
    switch (node.kind) {
        case Node::Kind::None:
            return nullptr;
        case Node::Kind::Value:
            return ScalarToJson(node.value);
        case Node::Kind::Record:
            return EncodeMembers(node.members, path);
        case Node::Kind::List:
            return EncodeList(node, path);
        case Node::Kind::Object: {
            Json object = Json::object();
            // The runtime type is named only where it differs from the declared one, and before
            // the fields, so it comes first.
            if (node.type != &declared) object["$type"] = node.type->FullName();
            EncodeMembersInto(object, node.members, path);
            return object;
        }
        case Node::Kind::LocalRef:
            // The slot indexes slotIds: with ids {1, 5}, slot 1 gives {"$ref": 5}.
            return Json{{"$ref", scope_.slotIds[node.slot]}};
        case Node::Kind::FixedRef:
            return EncodeFixed(node, path);
    }
    return nullptr;
}

Json NodeEncoder::EncodeMembers(const std::vector<NodeMember>& members, JsonPath& path) const {
    Json object = Json::object();
    EncodeMembersInto(object, members, path);
    return object;
}

void NodeEncoder::EncodeMembersInto(Json& object, const std::vector<NodeMember>& members, JsonPath& path) const {
    // Counts a "$type" already present: with three fields, room for four. Growing later would copy
    // the members already written.
    object.get_ref<Json::object_t&>().reserve(object.size() + members.size());
    for (const NodeMember& member : members) {
        // Must stay a named local: a temporary would drop its part before Encode runs.
        const auto segment = path.Push(member.field->name);
        object[member.field->name] = Encode(member.node, *member.field->type, path);
    }
}

Json NodeEncoder::EncodeList(const Node& node, JsonPath& path) const {
    const reflect::TypeInfo& element = *node.type->List()->element;
    Json array = Json::array();
    for (std::size_t i = 0; i < node.elements.size(); ++i) {
        const auto segment = path.Push(i);
        array.push_back(Encode(node.elements[i], element, path));
    }
    return array;
}

Json NodeEncoder::EncodeFixed(const Node& node, const JsonPath& path) const {
    const Object* object = node.value.AsObject();
    // An empty reference becomes null without a warning.
    if (!object) return nullptr;
    if (scope_.assets)
        if (auto assetPath = scope_.assets->PathOf(*object)) return Json{{"$asset", *assetPath}};
    Log::Warning(std::string(scope_.source) + (scope_.source.empty() ? "" : ": ") + path.Text() + ": " +
                 object->ToString() + " is neither one of the objects written nor an asset file; written as null");
    return nullptr;
}

}  // namespace engine::serialize
