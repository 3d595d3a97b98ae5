#pragma once
// A value read against its declared type, apart from where it came from (a JSON text, a
// live object) and where it goes (fields of fresh objects, a JSON text). Templates keep
// their field values in this form, so instantiating one only writes values.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/Value.h"

namespace engine::serialize {

struct NodeMember;

struct Node {
    enum class Kind : std::uint8_t {
        None,      // no object (null)
        Value,     // a value kind, held in `value` exactly as its storage takes it
        Record,    // a value record of `type`: its members
        List,      // a list of `type`: its elements
        Object,    // a new plain object of the runtime type `type`: its members
        LocalRef,  // the object or component built for `slot` of the same file
        FixedRef,  // an engine object outside the file (an asset), held weakly in `value`
    };

    Kind kind = Kind::None;
    const reflect::TypeInfo* type = nullptr;
    reflect::Value value;
    std::size_t slot = 0;
    std::vector<NodeMember> members;
    std::vector<Node> elements;
};

struct NodeMember {
    const reflect::FieldInfo* field = nullptr;
    Node node;
};

// An object or component of a file that references may name: its build slot and its type.
struct LocalTarget {
    std::size_t slot = 0;
    const reflect::TypeInfo* type = nullptr;
};
using LocalIds = std::unordered_map<std::int64_t, LocalTarget>;

}  // namespace engine::serialize
