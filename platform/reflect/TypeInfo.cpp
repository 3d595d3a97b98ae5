/*
 * Answers questions about a described type and runs its member operations on an instance. Each
 * type keeps the members added to it; the first lookup flattens them with those of its base chain
 * into cached lists, which the name searches then walk in order. The cache is not rebuilt, so a
 * type must be fully described before its members are first looked up. Types are found by name
 * through a registry guarded by a mutex.
 */
#include "platform/reflect/TypeInfo.h"

#include <strings.h>
#include <algorithm>
#include <map>
#include <mutex>

namespace engine::reflect {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The sizes must match first: a string_view has no terminator to stop strncasecmp.
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

template <class Member> const Member* FindByName(const std::vector<const Member*>& members, std::string_view name) {
    for (const Member* m : members)
        if (m->name == name) return m;
    return nullptr;
}

std::string SimpleName(const std::string& fullName) {
    // Generic arguments may hold dots; the simple name is taken before them.
    const auto generic = fullName.find('<');
    // For "Game.Box<Core.Item>" the search goes back from the '<' to the dot after Game and gives
    // "Box<Core.Item>"; from the end it would give "Item>".
    const auto dot = fullName.rfind('.', generic == std::string::npos ? std::string::npos : generic);
    return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

}  // namespace

Value FieldInfo::Get(void* instance) const {
    Value out;
    read(instance, out);
    return out;
}

bool FieldInfo::Set(void* instance, const Value& value) const { return ops.fromValue(address(instance), value); }

Value PropertyInfo::Get(void* instance) const {
    Value out;
    read(instance, out);
    return out;
}

InvokeResult MethodInfo::Invoke(void* instance, std::span<const Value> arguments) const {
    if (arguments.size() != parameters.size())
        return {Value(), "method '" + name + "' takes " + std::to_string(parameters.size()) + " arguments, " +
                             std::to_string(arguments.size()) + " given"};
    try {
        auto result = call(instance, arguments);
        // A failed call carries only a generic text, so it is replaced by one that names the
        // method.
        if (!result.Ok()) result.error = "arguments do not match the parameters of method '" + name + "'";
        return result;
    } catch (const std::exception& e) {
        return {Value(), e.what()};
    } catch (...) {
        return {Value(), "method '" + name + "' failed"};
    }
}

// name_ is made from the member fullName_, not from the moved-from parameter, so fullName_ must
// stay declared before name_.
TypeInfo::TypeInfo(std::string fullName, TypeKind kind)
    : fullName_(std::move(fullName)), name_(SimpleName(fullName_)), kind_(kind) {}

// None is an instance of no type, not even of one that holds any value. Reference types accept
// subclasses through the instance test; other kinds need the very same TypeInfo.
bool TypeInfo::IsInstance(const Value& value) const {
    if (value.IsNone()) return false;
    if (anyValue_) return true;
    if (kind_ == TypeKind::Reference) return IsInstance(value.AsObject());
    return value.Type() == this;
}

bool TypeInfo::IsAssignableFrom(const TypeInfo& other) const {
    if (&other == this) return true;
    // Climbs all bases, interfaces included, unlike Collect.
    return std::any_of(other.bases_.begin(), other.bases_.end(),
                       [this](const TypeInfo* base) { return IsAssignableFrom(*base); });
}

const EnumMember* TypeInfo::FindEnumMember(std::string_view name) const {
    for (const auto& m : enumMembers_)
        if (m.name == name) return &m;
    return nullptr;
}

const EnumMember* TypeInfo::FindEnumMember(std::int64_t value) const {
    for (const auto& m : enumMembers_)
        if (m.value == value) return &m;
    return nullptr;
}

template <class Member>
void TypeInfo::Collect(const TypeInfo& type, const std::vector<std::unique_ptr<Member>> TypeInfo::*own,
                       std::vector<const Member*>& out) {
    // Only the first base is followed, so members described on further bases are not inherited.
    // Recursing before adding puts the root's members first.
    if (!type.bases_.empty()) Collect(*type.bases_.front(), own, out);
    for (const auto& m : type.*own) out.push_back(m.get());
}

void TypeInfo::BuildMemberLists() const {
    if (lists_) return;
    auto lists = std::make_unique<MemberLists>();
    Collect(*this, &TypeInfo::ownFields_, lists->fields);
    Collect(*this, &TypeInfo::ownProperties_, lists->properties);
    Collect(*this, &TypeInfo::ownMethods_, lists->methods);
    Collect(*this, &TypeInfo::ownEvents_, lists->events);
    lists_ = std::move(lists);
}

const std::vector<const FieldInfo*>& TypeInfo::Fields() const {
    BuildMemberLists();
    return lists_->fields;
}
const std::vector<const PropertyInfo*>& TypeInfo::Properties() const {
    BuildMemberLists();
    return lists_->properties;
}
const std::vector<const MethodInfo*>& TypeInfo::Methods() const {
    BuildMemberLists();
    return lists_->methods;
}
const std::vector<const EventInfo*>& TypeInfo::Events() const {
    BuildMemberLists();
    return lists_->events;
}

// When a base and a subclass share a member name, these lookups return the base's, which comes
// first in the list.
const FieldInfo* TypeInfo::FindField(std::string_view name) const { return FindByName(Fields(), name); }
const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const { return FindByName(Properties(), name); }
const EventInfo* TypeInfo::FindEvent(std::string_view name) const { return FindByName(Events(), name); }

const MethodInfo* TypeInfo::FindMethod(std::string_view name, std::size_t parameterCount) const {
    for (const MethodInfo* m : Methods())
        if (m->name == name && m->parameters.size() == parameterCount) return m;
    return nullptr;
}

const FieldInfo* TypeInfo::FindPublicFieldIgnoreCase(std::string_view name) const {
    for (const FieldInfo* f : Fields())
        if (f->IsPublic() && EqualsIgnoreCase(f->name, name)) return f;
    return nullptr;
}

const PropertyInfo* TypeInfo::FindPropertyIgnoreCase(std::string_view name) const {
    for (const PropertyInfo* p : Properties())
        if (EqualsIgnoreCase(p->name, name)) return p;
    return nullptr;
}

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, const TypeInfo*, std::less<>> byFullName;
    std::multimap<std::string, const TypeInfo*, std::less<>> bySimpleName;
    // Created on first use, so static initialisers can register types in whatever order their
    // source files are initialised.
    static Registry& Get() {
        static Registry registry;
        return registry;
    }
};
}  // namespace

void TypeRegistry::Register(const TypeInfo& type) {
    auto& r = Registry::Get();
    std::lock_guard lock(r.mutex);
    // The first type registered under a full name stays; a later one is ignored and gets no
    // simple-name entry either. Only the address is kept, so a TypeInfo must live as long as
    // lookups can return it.
    if (r.byFullName.emplace(type.FullName(), &type).second) r.bySimpleName.emplace(type.Name(), &type);
}

const TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName) {
    auto& r = Registry::Get();
    std::lock_guard lock(r.mutex);
    const auto it = r.byFullName.find(fullName);
    return it == r.byFullName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindBySimpleName(std::string_view name) {
    auto& r = Registry::Get();
    std::lock_guard lock(r.mutex);
    const auto it = r.bySimpleName.find(name);
    return it == r.bySimpleName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    // Each lookup takes the lock for itself. Holding it here as well would lock it twice on one
    // thread, which std::mutex does not allow.
    if (const TypeInfo* t = FindByFullName(name)) return t;
    return FindBySimpleName(name);
}

}  // namespace engine::reflect
