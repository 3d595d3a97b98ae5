/*
 * Checks JSON against declared types and turns it into nodes that can be written later without
 * looking at the text again. Decode chooses by type kind and recurses, and the JsonPath grows and
 * shrinks along with it, so an error names the exact place. The first mismatch throws and no
 * partial result is returned. The scope supplies what depends on the file being read: its source
 * name, the local ids, the asset database and how strict to be about unknown members.
 */
#include "platform/serialize/NodeDecoder.h"

#include "platform/reflect/ValueTraits.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/FormatErrors.h"
#include "platform/serialize/Scalars.h"

namespace engine::serialize {

namespace {

constexpr std::string_view kTypeKey = "$type";
constexpr std::string_view kRefKey = "$ref";
constexpr std::string_view kAssetKey = "$asset";

// Made with its value in place rather than assigned one after: a file holds thousands.
Node MakeNode(Node::Kind kind, const reflect::TypeInfo* type, reflect::Value value = {}) {
    return Node{kind, type, std::move(value), 0, {}, {}};
}

std::string ReferenceForms(const reflect::TypeInfo& declared) {
    return "a reference to " + declared.FullName() + ": {\"$ref\": id}, {\"$asset\": \"path\"} or null";
}

}  // namespace

// Lists the names for error messages, such as "speed, target", or "none" for a type without
// persisted fields.
std::string PersistedFieldNames(const reflect::TypeInfo& type) {
    std::string names;
    for (const reflect::FieldInfo* f : type.Fields())
        if (f->IsPersisted()) names += (names.empty() ? "" : ", ") + f->name;
    return names.empty() ? "none" : names;
}

void NodeDecoder::Fail(const JsonPath& path, std::string_view expected, const Json& found) const {
    ThrowFormatError(scope_.source, path.Text(), expected, DescribeJson(found));
}

void NodeDecoder::FailText(const JsonPath& path, std::string_view expected, std::string_view found) const {
    ThrowFormatError(scope_.source, path.Text(), expected, found);
}

// If PartBeyondFloats finds a single part at fault, the path is extended to it and the message
// says what a float may be. Otherwise the whole value is reported against its own type.
void NodeDecoder::FailScalar(const Json& json, const reflect::TypeInfo& type, JsonPath& path) const {
    if (const auto part = PartBeyondFloats(json, type)) {
        const auto segment = path.Push(*part);
        Fail(path, ScalarExpectation(reflect::FloatType()), json[*part]);
    }
    Fail(path, ScalarExpectation(type), json);
}

Node NodeDecoder::Decode(const Json& json, const reflect::TypeInfo& type, JsonPath& path) const {
    switch (type.Kind()) {
        case reflect::TypeKind::Primitive:
        case reflect::TypeKind::Enum: {
            auto value = ScalarFromJson(json, type);
            // FailScalar throws, so the value is present when it is moved out below.
            if (!value) FailScalar(json, type, path);
            return MakeNode(Node::Kind::Value, &type, std::move(*value));
        }
        case reflect::TypeKind::Record:
            return DecodeRecord(json, type, path);
        case reflect::TypeKind::List:
            return DecodeList(json, type, path);
        case reflect::TypeKind::Reference:
            return type.IsEngineObjectType() ? DecodeReference(json, type, path) : DecodePlainObject(json, type, path);
    }
    // Reached only by a kind that has no case above.
    Fail(path, "a value of a type files can hold", json);
}

std::vector<NodeMember> NodeDecoder::DecodeMembers(const Json& json, const reflect::TypeInfo& type,
                                                   JsonPath& path) const {
    if (!json.is_object()) Fail(path, "an object of " + type.FullName() + " fields", json);
    // "$type" gets no special treatment here: it is looked up as a field like any other key.
    return DecodeFields(json, type, path, false);
}

// Members come out in the order of the text, and NodeApplier writes them in that order. Fields the
// text does not name produce no member, so they keep whatever value the target already has.
std::vector<NodeMember> NodeDecoder::DecodeFields(const Json& json, const reflect::TypeInfo& type, JsonPath& path,
                                                  bool typeNamed) const {
    std::vector<NodeMember> members;
    members.reserve(json.size());
    for (const auto& [key, value] : json.items()) {
        // DecodePlainObject has already used this key to choose the type.
        if (typeNamed && key == kTypeKey) continue;
        // Pushed before the lookup, so an unknown member is reported at its own pointer and not at
        // its parent's.
        const auto segment = path.Push(key);
        const reflect::FieldInfo* field = type.FindField(key);
        if (!field || !field->IsPersisted()) {
            // In a lenient scope the member is dropped with its whole value, which is not decoded
            // or checked.
            if (!scope_.rejectUnknownMembers) continue;
            FailText(path, "a persisted field of " + type.FullName() + " (" + PersistedFieldNames(type) + ")",
                     "the unknown member " + Json(key).dump());
        }
        members.emplace_back(field, Decode(value, *field->type, path));
    }
    return members;
}

Node NodeDecoder::DecodeRecord(const Json& json, const reflect::TypeInfo& type, JsonPath& path) const {
    Node node = MakeNode(Node::Kind::Record, &type);
    if (json.is_null()) return node;  // a record written as null names none of its members
    if (!json.is_object()) Fail(path, "an object (" + type.FullName() + ")", json);
    node.members = DecodeFields(json, type, path, false);
    return node;
}

Node NodeDecoder::DecodeList(const Json& json, const reflect::TypeInfo& type, JsonPath& path) const {
    Node node = MakeNode(Node::Kind::List, &type);
    // A null list gives a List node without elements, which NodeApplier writes as an empty list.
    if (json.is_null()) return node;
    const reflect::TypeInfo& element = *type.List()->element;
    if (!json.is_array()) Fail(path, "an array of " + element.FullName(), json);
    node.elements.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        // Lives for one turn of the loop, so the path ends in this element's index while it is
        // decoded and is back at the list before the next.
        const auto segment = path.Push(i);
        node.elements.push_back(Decode(json[i], element, path));
    }
    return node;
}

Node NodeDecoder::DecodePlainObject(const Json& json, const reflect::TypeInfo& declared, JsonPath& path) const {
    if (json.is_null()) return MakeNode(Node::Kind::None, &declared);
    if (!json.is_object()) Fail(path, "an object (" + declared.FullName() + ") or null", json);
    const auto typeName = json.find(kTypeKey);
    // Without "$type" the object is taken to be of exactly the declared type.
    const reflect::TypeInfo& runtime = typeName == json.end() ? declared : RuntimeType(*typeName, declared, path);
    // Applies to the declared type as well, which may itself have no factory. It has to be settled
    // here because NodeApplier calls Create() without asking.
    if (!runtime.HasFactory())
        FailText(path, "an object whose \"$type\" names a type that can be created",
                 runtime.FullName() + ", which cannot");
    Node node = MakeNode(Node::Kind::Object, &runtime);
    // Fields are looked up in the runtime type, so members added by a derived type are known.
    node.members = DecodeFields(json, runtime, path, true);
    return node;
}

const reflect::TypeInfo& NodeDecoder::RuntimeType(const Json& name, const reflect::TypeInfo& declared,
                                                  JsonPath& path) const {
    // Makes a bad name show up at the "$type" member instead of at the object around it.
    const auto segment = path.Push(kTypeKey);
    const auto expected = [&] { return "the name of a plain type that is a " + declared.FullName(); };
    if (!name.is_string()) Fail(path, expected(), name);
    const reflect::TypeInfo* runtime = reflect::TypeRegistry::Find(name.get_ref<const std::string&>());
    // The name must be registered, be a reference type, not be an engine object and fit the
    // declared type. Engine objects are refused because they are referred to by "$ref" or
    // "$asset", not written in place.
    if (!runtime || !runtime->IsReference() || runtime->IsEngineObjectType() || !declared.IsAssignableFrom(*runtime))
        Fail(path, expected(), name);
    return *runtime;
}

Node NodeDecoder::DecodeReference(const Json& json, const reflect::TypeInfo& declared, JsonPath& path) const {
    if (json.is_null()) return MakeNode(Node::Kind::None, &declared);
    // Exactly one member is required, so {"$ref": 3, "name": "x"} is an error and the extra member
    // is not silently ignored.
    if (json.is_object() && json.size() == 1) {
        if (const auto id = json.find(kRefKey); id != json.end()) return DecodeLocal(*id, declared, path);
        if (const auto asset = json.find(kAssetKey); asset != json.end()) return DecodeAsset(*asset, declared, path);
    }
    Fail(path, ReferenceForms(declared), json);
}

Node NodeDecoder::DecodeLocal(const Json& id, const reflect::TypeInfo& declared, JsonPath& path) const {
    const auto segment = path.Push(kRefKey);
    if (!scope_.locals)
        Fail(path, "an asset reference or null (ids name objects only inside scene and template files)", id);
    const auto number = IdFromJson(id);
    if (!number) Fail(path, "the id of an object or component of this file", id);
    // Ids belong to the text and slots to the build. If id 7 is entered with slot 2, the node
    // stores 2, and NodeApplier later takes the object at index 2. The object itself is not needed
    // while decoding, only its type.
    const auto target = scope_.locals->find(*number);
    if (target == scope_.locals->end()) Fail(path, "the id of an object or component of this file", id);
    // The target's type is known from the id table, so a reference of the wrong type fails here,
    // with its pointer, and not when instances are built.
    if (!declared.IsAssignableFrom(*target->second.type))
        FailText(path, "a reference to " + declared.FullName(),
                 "id " + id.dump() + ", a " + target->second.type->FullName());
    Node node = MakeNode(Node::Kind::LocalRef, target->second.type);
    node.slot = target->second.slot;
    return node;
}

Node NodeDecoder::DecodeAsset(const Json& assetPath, const reflect::TypeInfo& declared, JsonPath& path) const {
    const auto segment = path.Push(kAssetKey);
    if (!assetPath.is_string()) Fail(path, "the path of an asset file", assetPath);
    const auto& relative = assetPath.get_ref<const std::string&>();
    if (!scope_.assets) Fail(path, "no asset reference (no asset database is running)", assetPath);
    // Asked before loading, so a bad path is reported at its place in the file together with the
    // reason.
    if (const auto problem = scope_.assets->FileProblem(relative))
        FailText(path, "the path of an existing asset file under the assets root",
                 assetPath.dump() + " (" + *problem + ")");
    const Ref<EngineObject> asset =
        scope_.deferTemplates ? scope_.assets->LoadDeferred(relative) : scope_.assets->Load(relative);
    // The message also allows for an asset that is none, whose type cannot be asked for.
    if (!declared.IsInstance(asset.get()))
        FailText(path, "an asset of type " + declared.FullName(),
                 assetPath.dump() + ", a " + (asset ? asset->GetType().FullName() : std::string("removed asset")));
    // The node records the asset's own type, not the declared one, as NodeDecoder::DecodeLocal
    // does for local targets.
    return MakeNode(Node::Kind::FixedRef, &asset->GetType(), std::static_pointer_cast<Object>(asset.lock()));
}

}  // namespace engine::serialize
