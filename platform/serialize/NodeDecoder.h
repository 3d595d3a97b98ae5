#pragma once
// Reads JSON into nodes against the declared types, checking everything on the way: a value
// of the wrong kind, an unknown member (when the scope rejects them), a reference to an id
// the file does not have or to an object of the wrong type, or a missing asset file throws
// FormatError with the source, the JSON pointer and what was expected. Asset files that
// the text names are loaded here, so writing the nodes afterwards cannot fail.
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialize/Json.h"
#include "platform/serialize/JsonPath.h"
#include "platform/serialize/Node.h"

namespace engine {
class AssetDatabase;
}

namespace engine::serialize {

struct DecodeScope {
    std::string_view source;            // names the text in errors (a file path)
    bool rejectUnknownMembers = false;  // files: yes; records exchanged as JSON: no
    const LocalIds* locals = nullptr;   // none: the text may not hold {"$ref": id}
    AssetDatabase* assets = nullptr;    // none: the text may not hold {"$asset": path}
    bool deferTemplates = false;        // templates named by {"$asset": path} are read on first use
};

class NodeDecoder {
public:
    explicit NodeDecoder(const DecodeScope& scope) : scope_(scope) {}

    // A value of the declared type `type`.
    Node Decode(const Json& json, const reflect::TypeInfo& type, JsonPath& path) const;
    // The persisted fields of `type` that the JSON object `json` names.
    std::vector<NodeMember> DecodeMembers(const Json& json, const reflect::TypeInfo& type, JsonPath& path) const;

    [[noreturn]] void Fail(const JsonPath& path, std::string_view expected, const Json& found) const;
    [[noreturn]] void FailText(const JsonPath& path, std::string_view expected, std::string_view found) const;
    // For a value `json` that holds no `type` (a primitive or enum): at the part beyond the
    // float range, if that is the fault, else at the value.
    [[noreturn]] void FailScalar(const Json& json, const reflect::TypeInfo& type, JsonPath& path) const;

private:
    Node DecodeRecord(const Json& json, const reflect::TypeInfo& type, JsonPath& path) const;
    Node DecodeList(const Json& json, const reflect::TypeInfo& type, JsonPath& path) const;
    Node DecodePlainObject(const Json& json, const reflect::TypeInfo& declared, JsonPath& path) const;
    const reflect::TypeInfo& RuntimeType(const Json& name, const reflect::TypeInfo& declared, JsonPath& path) const;
    Node DecodeReference(const Json& json, const reflect::TypeInfo& declared, JsonPath& path) const;
    Node DecodeLocal(const Json& id, const reflect::TypeInfo& declared, JsonPath& path) const;
    Node DecodeAsset(const Json& assetPath, const reflect::TypeInfo& declared, JsonPath& path) const;
    std::vector<NodeMember> DecodeFields(const Json& json, const reflect::TypeInfo& type, JsonPath& path,
                                         bool typeNamed) const;

    DecodeScope scope_;
};

// The persisted fields of a type, for errors: "m_speed, m_target".
std::string PersistedFieldNames(const reflect::TypeInfo& type);

}  // namespace engine::serialize
