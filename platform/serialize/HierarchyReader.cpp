/*
 * Turns a scene or template document into a plan in two passes. The first reads each object's
 * parent, placement and components and registers every id with its slot and type. The second
 * decodes component fields, when all ids are known, so a field may refer to something listed
 * further down. Parents are resolved during the first pass, which is why they must come earlier in
 * the file. A JSON path follows the descent, and a misfit is thrown as a FormatError carrying that
 * path.
 */
#include "platform/serialize/HierarchyReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/ValueTraits.h"
#include "platform/serialize/FormatErrors.h"
#include "platform/serialize/JsonPath.h"
#include "platform/serialize/NodeDecoder.h"
#include "platform/serialize/Scalars.h"

namespace engine::serialize {

namespace {

template <std::size_t N> using Names = std::array<std::string_view, N>;

// These lists are closed: Members rejects a key that is not in the list for its entry, so a new
// member of the format has to be added here before it can be read.
constexpr Names<1> kDocumentMembers = {"objects"};
constexpr Names<7> kObjectMembers = {"id", "name", "active", "layer", "parent", "transform", "components"};
constexpr Names<3> kTransformMembers = {"position", "rotation", "scale"};
constexpr Names<4> kComponentMembers = {"id", "type", "enabled", "fields"};

template <std::size_t N> std::string Listed(const Names<N>& names) {
    std::string text;
    for (const auto name : names) text.append(text.empty() ? "" : ", ").append(name);
    return text;
}

// Compared in place: the names are short, and a call to the library's memcmp for each of
// the thousands of keys of a file cost more than the comparison.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The members of one entry of a file by the format's names for it, taken in one pass.
template <std::size_t N> class Entry {
public:
    // Keeps a reference to the names and pointers into the JSON, so both must outlive the entry.
    // The name lists are constants of this file, and the document belongs to the caller.
    explicit Entry(const Names<N>& names) : names_(names) {}

    // The member's place among the names; none for a name the format does not have here.
    std::optional<std::size_t> PlaceOf(std::string_view key) const {
        for (std::size_t i = 0; i < N; ++i)
            if (SameText(names_[i], key)) return i;
        return std::nullopt;
    }
    // A member left out stays a null pointer, while one written as JSON null has an address.
    // Readers can therefore tell the two apart.
    void Set(std::size_t place, const Json& value) { found_[place] = &value; }
    // The member called `name` (one of the names); none when the entry leaves it out.
    const Json* Find(std::string_view name) const { return found_[PlaceOf(name).value()]; }

private:
    const Names<N>& names_;
    std::array<const Json*, N> found_{};
};

class HierarchyReader {
public:
    HierarchyReader(std::string_view source, AssetDatabase* assets) : source_(source), assets_(assets) {}

    Hierarchy Read(const Json& document, HierarchyFile kind) {
        if (!document.is_object()) Fail("an object with the member \"objects\"", document);
        // Stands in when the document has no "objects" member, which then reads as an empty list.
        // It is a local because `objects` may refer to it until the end of the function.
        const Json empty = Json::array();
        const Json* found = Members(document, kDocumentMembers).Find("objects");
        const Json& objects = found ? *found : empty;
        // A pushed segment lasts as long as the variable holding it. These variables look unused,
        // but without them the pointer in an error would be wrong.
        const auto segment = path_.Push("objects");
        if (!objects.is_array()) Fail("an array of objects", objects);
        plan_.objects.reserve(objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const auto index = path_.Push(i);
            ReadObject(objects[i]);
        }
        // Roots can be counted only after all parents are read. Checking before the second pass
        // refuses a template with the wrong number of roots without decoding its fields.
        if (kind == HierarchyFile::Template) CheckSingleRoot();
        // The first pass added one plan per entry in order, so entry i and plan i describe the
        // same object.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const auto index = path_.Push(i);
            ReadFields(objects[i], plan_.objects[i]);
        }
        return std::move(plan_);
    }

private:
    [[noreturn]] void Fail(std::string_view expected, const Json& found) const {
        ThrowFormatError(source_, path_.Text(), expected, DescribeJson(found));
    }
    [[noreturn]] void FailText(std::string_view expected, std::string_view found) const {
        ThrowFormatError(source_, path_.Text(), expected, found);
    }

    // The entry's members; throws at the first member the format does not have for it.
    template <std::size_t N> Entry<N> Members(const Json& entry, const Names<N>& allowed) {
        Entry<N> members(allowed);
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (const auto place = members.PlaceOf(it.key())) {
                members.Set(*place, it.value());
                continue;
            }
            // The unknown key joins the path, so the error points at the member itself and not at
            // the entry around it.
            const auto segment = path_.Push(it.key());
            FailText("one of the members " + Listed(allowed), "the unknown member " + Json(it.key()).dump());
        }
        return members;
    }

    template <std::size_t N> Entry<N> ReadEntry(const Json& entry, std::string_view what, const Names<N>& allowed) {
        // Members asks each iterator for its key, which only a JSON object can give, so anything
        // else must be refused first.
        if (!entry.is_object()) Fail(std::string("an object describing ") + std::string(what), entry);
        return Members(entry, allowed);
    }

    template <class T, std::size_t N> T ReadScalar(const Entry<N>& entry, std::string_view key, T fallback) {
        const Json* it = entry.Find(key);
        // Only a missing member gets the fallback. One that is present, even as null, has to
        // convert to T.
        if (!it) return fallback;
        const auto segment = path_.Push(key);
        const reflect::TypeInfo& type = reflect::TypeOf<T>();
        const auto value = ScalarFromJson(*it, type);
        if (!value) {
            // Made only to word the error. FailScalar must not return, because the value
            // dereferenced below would be empty.
            const NodeDecoder decoder(DecodeScope{source_});
            decoder.FailScalar(*it, type, path_);
        }
        return std::move(*value->template TryGet<T>());
    }

    // Registers the entry's id for the next slot.
    template <std::size_t N> std::size_t ReadId(const Entry<N>& entry, const reflect::TypeInfo& type) {
        const Json* it = entry.Find("id");
        if (!it) FailText("the member \"id\" (a whole number unique in the file)", "an object without it");
        const auto segment = path_.Push("id");
        const auto id = IdFromJson(*it);
        if (!id) Fail(IdRange() + ", unique in the file", *it);
        // The slot is the number of ids read so far, which keeps slotIds and objectOfSlot_ in
        // step. An object with id 10 and components 11 and 12, followed by an object 20, gives
        // slots 0 to 3.
        const std::size_t slot = plan_.slotIds.size();
        // emplace leaves an existing entry alone and reports false, so a repeated id is caught
        // here, whether it belongs to an object or a component.
        if (!locals_.emplace(*id, LocalTarget{slot, &type}).second) Fail("an id not used before in this file", *it);
        plan_.slotIds.push_back(*id);
        // The object being read is not in the plan yet, so the current size is the index it will
        // get, for its components too. In the example above the list becomes 0, 0, 0, 1.
        objectOfSlot_.push_back(plan_.objects.size());
        return slot;
    }

    void ReadObject(const Json& json) {
        const auto entry = ReadEntry(json, "a scene object", kObjectMembers);
        ObjectPlan object;
        // Read before the object's own id is registered, so an object that names itself as parent
        // is refused. As only earlier objects can be found, a cycle of parents cannot arise.
        object.parent = ReadParent(entry);
        object.slot = ReadId(entry, SceneObject::StaticType());
        object.name = ReadScalar<std::string>(entry, "name", "SceneObject");
        object.active = ReadScalar(entry, "active", true);
        object.layer = ReadScalar(entry, "layer", 0);
        ReadTransform(entry, object);
        ReadComponents(entry, object);
        // Added last: ReadId relies on the list not yet holding the object while its id and those
        // of its components are read.
        plan_.objects.push_back(std::move(object));
    }

    std::optional<std::size_t> ReadParent(const Entry<kObjectMembers.size()>& entry) {
        const Json* it = entry.Find("parent");
        if (!it || it->is_null()) return std::nullopt;
        const auto segment = path_.Push("parent");
        constexpr std::string_view expected = "null or the id of a scene object listed before this one";
        const auto id = IdFromJson(*it);
        if (!id) Fail(expected, *it);
        const auto target = locals_.find(*id);
        // Component ids share the same map, so finding the id is not enough; it must belong to a
        // scene object.
        if (target == locals_.end() || target->second.type != &SceneObject::StaticType()) Fail(expected, *it);
        // A slot is not an object index, since components take slots as well. With the ids above,
        // parent 20 has slot 3 but index 1.
        return objectOfSlot_[target->second.slot];
    }

    void ReadTransform(const Entry<kObjectMembers.size()>& entry, ObjectPlan& object) {
        const Json* it = entry.Find("transform");
        if (!it) return;
        const auto segment = path_.Push("transform");
        const auto transform = ReadEntry(*it, "a transform", kTransformMembers);
        // The plan's own initial values are the fallbacks, so a part left out keeps its default;
        // for the scale that is one on each axis.
        object.position = ReadFinite(transform, "position", object.position);
        object.rotation = ReadFinite(transform, "rotation", object.rotation);
        object.scale = ReadFinite(transform, "scale", object.scale);
    }

    // A placement part: NaN or infinity there would spread to every world placement below.
    template <class T> T ReadFinite(const Entry<kTransformMembers.size()>& entry, std::string_view key, T fallback) {
        const T value = ReadScalar(entry, key, fallback);
        if (!IsFinite(value)) {
            // ReadScalar's segment ended when it returned, so the key is pushed again. With a
            // finite fallback, a bad value can only have come from the file, so Find returns a
            // member here.
            const auto segment = path_.Push(key);
            FailText("an array of finite numbers (" + reflect::TypeOf<T>().FullName() + ")", entry.Find(key)->dump());
        }
        return value;
    }

    static bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
    static bool IsFinite(Quaternion q) { return IsFinite(Vector3{q.x, q.y, q.z}) && std::isfinite(q.w); }

    void ReadComponents(const Entry<kObjectMembers.size()>& entry, ObjectPlan& object) {
        const Json* it = entry.Find("components");
        if (!it) return;
        const auto segment = path_.Push("components");
        if (!it->is_array()) Fail("an array of components", *it);
        object.components.reserve(it->size());
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto index = path_.Push(i);
            object.components.push_back(ReadComponent((*it)[i]));
        }
    }

    ComponentPlan ReadComponent(const Json& json) {
        const auto entry = ReadEntry(json, "a component", kComponentMembers);
        ComponentPlan component;
        // The type is read before the id because ReadId records both together for the field
        // decoder. The fields stay empty until the second pass.
        component.type = &ReadComponentType(entry);
        component.slot = ReadId(entry, *component.type);
        component.enabled = ReadScalar(entry, "enabled", true);
        return component;
    }

    const reflect::TypeInfo& ReadComponentType(const Entry<kComponentMembers.size()>& entry) {
        const Json* it = entry.Find("type");
        constexpr std::string_view expected = "the name of a registered component type";
        if (!it) FailText("the member \"type\" (" + std::string(expected) + ")", "an object without it");
        const auto segment = path_.Push("type");
        if (!it->is_string()) Fail(expected, *it);
        const std::string& name = it->get_ref<const std::string&>();
        // Names enter the map only after passing the checks below, so a hit needs no further
        // check.
        if (const auto known = componentTypes_.find(name); known != componentTypes_.end()) return *known->second;
        const reflect::TypeInfo* type = reflect::TypeRegistry::Find(name);
        if (!type) Fail(expected, *it);
        // The builder calls the factory and casts the result to Component unchecked, so both
        // conditions must hold before the type enters a plan.
        if (!Component::StaticType().IsAssignableFrom(*type) || !type->HasFactory())
            FailText(expected, it->dump() + ", which is not a component that can be created");
        // The key is a view of the string inside the document, which therefore has to stay
        // unchanged while the reader works.
        componentTypes_.emplace(name, type);
        return *type;
    }

    void CheckSingleRoot() {
        const auto roots =
            std::count_if(plan_.objects.begin(), plan_.objects.end(), [](const ObjectPlan& o) { return !o.parent; });
        // A template without any objects has 0 roots and fails here too.
        if (roots != 1)
            FailText("exactly one root object (parent null) in a template", std::to_string(roots) + " roots");
    }

    void ReadFields(const Json& entry, ObjectPlan& object) {
        const NodeDecoder decoder(DecodeScope{source_, true, &locals_, assets_});
        // Also covers an entry without "components", for which at() below would throw an exception
        // that is not a FormatError.
        if (object.components.empty()) return;
        const auto segment = path_.Push("components");
        const Json& components = entry.at("components");
        for (std::size_t i = 0; i < object.components.size(); ++i) {
            const auto index = path_.Push(i);
            const Json& component = components[i];
            const auto fields = component.find("fields");
            // The plan's field list stays empty, so the builder gets no values to write for this
            // component.
            if (fields == component.end()) continue;
            const auto member = path_.Push("fields");
            object.components[i].fields = decoder.DecodeMembers(*fields, *object.components[i].type, path_);
        }
    }

    std::string_view source_;
    AssetDatabase* assets_;
    JsonPath path_;
    Hierarchy plan_;
    LocalIds locals_;
    std::vector<std::size_t> objectOfSlot_;  // the index of the object each slot belongs to
    // The component types named so far, by the names in the document: a scene holds many
    // components of few types, and the registry is searched once for each name.
    std::unordered_map<std::string_view, const reflect::TypeInfo*> componentTypes_;
};

}  // namespace

// A new reader for each call, since ids and slots pile up in it and the plan is moved out at the
// end.
Hierarchy ReadHierarchy(const Json& document, std::string_view source, HierarchyFile kind, AssetDatabase* assets) {
    return HierarchyReader(source, assets).Read(document, kind);
}

}  // namespace engine::serialize
