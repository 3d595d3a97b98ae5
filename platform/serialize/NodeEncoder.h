#pragma once
// Writes nodes as JSON: value kinds in their JSON form, records and plain objects as objects
// (a plain object whose runtime type is not the declared one names it in "$type"), lists as
// arrays, objects of the same file as {"$ref": id} and assets as {"$asset": "path"}. An
// engine object that is neither is written as null, with a warning.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/serialize/Json.h"
#include "platform/serialize/JsonPath.h"
#include "platform/serialize/Node.h"

namespace engine {
class AssetDatabase;
}

namespace engine::serialize {

struct EncodeScope {
    std::string_view source;                // the file being written, for warnings
    std::span<const std::int64_t> slotIds;  // the file id of each slot
    const AssetDatabase* assets = nullptr;  // names assets by their path
};

class NodeEncoder {
public:
    explicit NodeEncoder(const EncodeScope& scope) : scope_(scope) {}

    Json Encode(const Node& node, const reflect::TypeInfo& declared, JsonPath& path) const;
    Json EncodeMembers(const std::vector<NodeMember>& members, JsonPath& path) const;

private:
    // Adds the members to `object`, which has room made for them first: a member's name is
    // const, so an object that grows copies every member it holds, subtree and all.
    void EncodeMembersInto(Json& object, const std::vector<NodeMember>& members, JsonPath& path) const;
    Json EncodeList(const Node& node, JsonPath& path) const;
    Json EncodeFixed(const Node& node, const JsonPath& path) const;

    EncodeScope scope_;
};

}  // namespace engine::serialize
