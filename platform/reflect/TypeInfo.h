#pragma once
// Runtime type descriptions: names, kind, bases, factory, enum members, and ordered lists
// of fields, properties, methods and events, all reachable by name.
//
// Instances are passed to member operations as `void*`: for reference types it is the
// address of the object's `engine::Object` base, for value types the address of the value.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Event.h"
#include "platform/reflect/Object.h"
#include "platform/reflect/Value.h"

namespace engine::reflect {

enum class TypeKind : std::uint8_t {
    Primitive,  // bool, integers, floats, char, text, math values
    Enum,
    Record,     // a registered value record (plain struct)
    List,       // the engine's generic list (std::vector<T>)
    Reference,  // a reflected object (plain or engine)
};

enum MemberFlags : std::uint8_t {
    kPublic = 1 << 0,     // reachable by bindings and code lookups
    kPersisted = 1 << 1,  // stored in scene, template and record files
};

// Type-erased operations on a value of the described type held at an address.
struct ValueOps {
    void (*toValue)(const void* p, Value& out) = nullptr;
    bool (*fromValue)(void* p, const Value& v) = nullptr;
    bool (*equals)(const void* a, const void* b) = nullptr;
};

struct FieldInfo {
    std::string name;
    const TypeInfo* type = nullptr;
    std::uint8_t flags = kPublic | kPersisted;
    // The identity of the C++ member it was registered from (MemberKey<&C::m>()).
    const void* member = nullptr;
    void* (*address)(void* instance) = nullptr;
    void (*read)(void* instance, Value& out) = nullptr;
    ValueOps ops;  // on the field's storage (a shared reference and a Ref differ)

    bool IsPublic() const { return flags & kPublic; }
    bool IsPersisted() const { return flags & kPersisted; }
    void Get(void* instance, Value& out) const { read(instance, out); }
    Value Get(void* instance) const;
    // Writes a value of the field's type (no conversion); false when the value does not fit.
    bool Set(void* instance, const Value& value) const;
};

struct PropertyInfo {
    std::string name;
    const TypeInfo* type = nullptr;
    // The identity of the getter it was registered from (MemberKey<&C::Getter>()); none when write-only.
    const void* member = nullptr;
    void (*read)(void* instance, Value& out) = nullptr;           // none: write-only
    bool (*write)(void* instance, const Value& value) = nullptr;  // none: read-only

    bool CanRead() const { return read != nullptr; }
    bool CanWrite() const { return write != nullptr; }
    void Get(void* instance, Value& out) const { read(instance, out); }
    Value Get(void* instance) const;
    bool Set(void* instance, const Value& value) const { return write(instance, value); }
};

// The outcome of a reflected call: a result, or the error text of what went wrong.
struct InvokeResult {
    Value value;
    std::string error;
    bool Ok() const { return error.empty(); }
};

struct MethodInfo {
    std::string name;
    std::vector<const TypeInfo*> parameters;
    const TypeInfo* returnType = nullptr;  // none for no result
    InvokeResult (*call)(void* instance, std::span<const Value> arguments) = nullptr;

    // Calls the method; a wrong argument count or type, or an exception thrown by the
    // method, comes back as an error, never as a throw.
    InvokeResult Invoke(void* instance, std::span<const Value> arguments) const;
};

// An event member: subscribers receive the raised arguments as dynamic values.
struct EventInfo {
    using Listener = std::function<void(std::span<const Value>)>;
    std::string name;
    std::vector<const TypeInfo*> parameters;
    void (*add)(void* instance, const HandlerKey& key, Listener listener) = nullptr;
    void (*remove)(void* instance, const HandlerKey& key) = nullptr;
};

struct EnumMember {
    std::string name;
    std::int64_t value;
};

// Operations of a list type on a list held at an address.
struct ListOps {
    const TypeInfo* element = nullptr;
    ValueOps elementOps;
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t size) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;
};

class TypeInfo {
public:
    TypeInfo(std::string fullName, TypeKind kind);

    const std::string& FullName() const { return fullName_; }
    // The last dotted segment of the full name.
    const std::string& Name() const { return name_; }
    TypeKind Kind() const { return kind_; }
    // Values of a value kind can never be none.
    bool IsValueKind() const { return kind_ != TypeKind::Reference && !nullable_; }
    bool IsReference() const { return kind_ == TypeKind::Reference; }
    bool IsGenericList() const { return kind_ == TypeKind::List; }
    bool IsEngineObjectType() const { return engineObject_; }
    // The "object" type: every value that is present is an instance.
    bool HoldsAnyValue() const { return anyValue_; }

    // Same type, subtype or implemented interface.
    bool IsInstance(const Value& value) const;
    bool IsInstance(const Object* object) const { return object && isInstance_ && isInstance_(object); }
    bool IsAssignableFrom(const TypeInfo& other) const;
    const std::vector<const TypeInfo*>& Bases() const { return bases_; }

    // A new instance of a reference type with a parameterless factory; none otherwise.
    std::shared_ptr<Object> Create() const { return factory_ ? factory_() : nullptr; }
    bool HasFactory() const { return static_cast<bool>(factory_); }

    const ValueOps& Ops() const { return ops_; }
    const ListOps* List() const { return list_ ? &*list_ : nullptr; }
    const std::vector<EnumMember>& EnumMembers() const { return enumMembers_; }
    const EnumMember* FindEnumMember(std::string_view name) const;
    const EnumMember* FindEnumMember(std::int64_t value) const;
    // The numbers an enum's storage holds (its underlying type's range, capped to int64).
    std::int64_t EnumLowest() const { return enumLowest_; }
    std::int64_t EnumHighest() const { return enumHighest_; }

    // Members declared on this type and its bases, bases first, in declaration order.
    const std::vector<const FieldInfo*>& Fields() const;
    const std::vector<const PropertyInfo*>& Properties() const;
    const std::vector<const MethodInfo*>& Methods() const;
    const std::vector<const EventInfo*>& Events() const;

    // Exact-name lookups.
    const FieldInfo* FindField(std::string_view name) const;
    const PropertyInfo* FindProperty(std::string_view name) const;
    const EventInfo* FindEvent(std::string_view name) const;
    // The first method with this exact name and parameter count, in declaration order.
    const MethodInfo* FindMethod(std::string_view name, std::size_t parameterCount) const;
    // Case-insensitive lookups of public members, in declaration order.
    const FieldInfo* FindPublicFieldIgnoreCase(std::string_view name) const;
    const PropertyInfo* FindPropertyIgnoreCase(std::string_view name) const;

    // Building, used by the registration helpers.
    void AddBase(const TypeInfo& base) { bases_.push_back(&base); }
    void SetFactory(std::function<std::shared_ptr<Object>()> factory) { factory_ = std::move(factory); }
    void SetInstanceTest(bool (*test)(const Object*)) { isInstance_ = test; }
    void SetOps(ValueOps ops) { ops_ = ops; }
    void SetList(ListOps list) { list_ = list; }
    void SetNullable(bool nullable) { nullable_ = nullable; }
    void SetEngineObject(bool engineObject) { engineObject_ = engineObject; }
    void SetHoldsAnyValue(bool any) { anyValue_ = any; }
    void AddEnumMember(std::string name, std::int64_t value) { enumMembers_.push_back({std::move(name), value}); }
    void SetEnumRange(std::int64_t lowest, std::int64_t highest) {
        enumLowest_ = lowest;
        enumHighest_ = highest;
    }
    void AddField(FieldInfo field) { ownFields_.push_back(std::make_unique<FieldInfo>(std::move(field))); }
    void AddProperty(PropertyInfo p) { ownProperties_.push_back(std::make_unique<PropertyInfo>(std::move(p))); }
    void AddMethod(MethodInfo m) { ownMethods_.push_back(std::make_unique<MethodInfo>(std::move(m))); }
    void AddEvent(EventInfo e) { ownEvents_.push_back(std::make_unique<EventInfo>(std::move(e))); }

private:
    template <class Member>
    static void Collect(const TypeInfo& type, const std::vector<std::unique_ptr<Member>> TypeInfo::*own,
                        std::vector<const Member*>& out);
    void BuildMemberLists() const;

    std::string fullName_;
    std::string name_;
    TypeKind kind_;
    bool nullable_ = false;
    bool engineObject_ = false;
    bool anyValue_ = false;
    std::vector<const TypeInfo*> bases_;
    std::function<std::shared_ptr<Object>()> factory_;
    bool (*isInstance_)(const Object*) = nullptr;
    ValueOps ops_;
    std::optional<ListOps> list_;
    std::vector<EnumMember> enumMembers_;
    std::int64_t enumLowest_ = 0;
    std::int64_t enumHighest_ = 0;
    std::vector<std::unique_ptr<FieldInfo>> ownFields_;
    std::vector<std::unique_ptr<PropertyInfo>> ownProperties_;
    std::vector<std::unique_ptr<MethodInfo>> ownMethods_;
    std::vector<std::unique_ptr<EventInfo>> ownEvents_;

    struct MemberLists {
        std::vector<const FieldInfo*> fields;
        std::vector<const PropertyInfo*> properties;
        std::vector<const MethodInfo*> methods;
        std::vector<const EventInfo*> events;
    };
    mutable std::unique_ptr<MemberLists> lists_;
};

// The registry of types by full and simple name.
class TypeRegistry {
public:
    static void Register(const TypeInfo& type);
    static const TypeInfo* FindByFullName(std::string_view fullName);
    // The first registered type whose simple name matches.
    static const TypeInfo* FindBySimpleName(std::string_view name);
    // Full name first, then simple name.
    static const TypeInfo* Find(std::string_view name);
};

}  // namespace engine::reflect
