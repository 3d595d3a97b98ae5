/*
 * Turns C++ member pointers into the type-erased member tables of a TypeInfo. The macros define an
 * accessor for the type and a static bool whose initialiser calls it, so types register while
 * statics are initialised. The accessor leads to DefineClass, DefineRecord or DefineEnum, which
 * fills one static TypeInfo and hands it to TypeRegistry; for classes and records the describing
 * block adds the members through a ClassBuilder. The stored operations take an instance as void*,
 * recover its class with detail::Cast and move values through ValueTraits.
 */
#pragma once
// Terse registration of classes, records and enums. In a class body:
//
//     class Ball : public engine::Component {
//         DROPSTEP_OBJECT(Ball)
//     public:
//         float m_speed = 1;
//         void Jump();
//     };
//
// and once in its .cpp (the block is a member of the class: private members may be named):
//
//     DROPSTEP_REFLECT_CLASS(Ball, "Ball", engine::Component) {
//         type.Field<&Ball::m_speed>("m_speed")
//             .Method<&Ball::Jump>("Jump");
//     }
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/reflect/Event.h"
#include "platform/reflect/ObjectPool.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueTraits.h"

namespace engine::reflect {

namespace detail {

// For reflected objects the void* is the address of the Object base, so it must become Object*
// again before the downcast. With several bases, C may start at another address than its Object
// part, and a direct cast would then read the wrong bytes.
template <class C> C* Cast(void* instance) {
    if constexpr (std::is_base_of_v<Object, C>)
        return static_cast<C*>(static_cast<Object*>(instance));
    else
        return static_cast<C*>(instance);
}

template <class T> struct MemberPointer;
template <class C, class M> struct MemberPointer<M C::*> {
    using Class = C;
    using Type = M;
};

// Splits a method's type into result and parameters. Args drops const and references, so a method
// taking (const std::string&, int) gets a tuple of std::string and int that can own the converted
// arguments during a call.
template <class F> struct MethodTraits;
template <class C, class R, class... A> struct MethodTraits<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    using Args = std::tuple<std::remove_cvref_t<A>...>;
    static constexpr std::size_t arity = sizeof...(A);
};
template <class C, class R, class... A> struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {};

template <class Getter> struct GetterTraits;
template <class C, class R> struct GetterTraits<R (C::*)() const> { using Type = std::remove_cvref_t<R>; };
template <class C, class R> struct GetterTraits<R (C::*)()> { using Type = std::remove_cvref_t<R>; };

// Stops at the first value that does not load, so args may be left partly filled. The index into
// values is unchecked: the caller must compare the count first. Without parameters the fold is
// true.
template <class Args, std::size_t... I>
bool LoadArguments([[maybe_unused]] std::span<const Value> values, [[maybe_unused]] Args& args,
                   std::index_sequence<I...>) {
    return (ValueTraits<std::tuple_element_t<I, Args>>::Load(values[I], std::get<I>(args)) && ...);
}

template <class... A> std::vector<const TypeInfo*> ParameterTypes() { return {&TypeOf<std::remove_cvref_t<A>>()...}; }
template <class Tuple> struct TupleTypes;
template <class... A> struct TupleTypes<std::tuple<A...>> {
    static std::vector<const TypeInfo*> Get() { return ParameterTypes<A...>(); }
};

template <class E> struct EventTraits;
template <class... A> struct EventTraits<Event<A...>> {
    static std::vector<const TypeInfo*> Parameters() { return ParameterTypes<A...>(); }
    static void Add(Event<A...>& event, const HandlerKey& key, EventInfo::Listener listener) {
        event.Add(key, [listener = std::move(listener)](A... args) {
            // The extra element keeps the array from having zero length when the event has no
            // arguments. With two arguments it holds three values and the listener sees two. The
            // array ends with the raise, so a listener must copy what it keeps.
            const Value values[sizeof...(A) + 1] = {ToValue(args)..., Value()};
            listener(std::span<const Value>(values, sizeof...(A)));
        });
    }
    template <class T> static Value ToValue(const T& v) {
        Value out;
        ValueTraits<std::remove_cvref_t<T>>::Store(v, out);
        return out;
    }
};

std::string ArgumentError(const MethodInfo& method, std::size_t given);

}  // namespace detail

// One distinct address per member pointer, so a registered member can be found again from
// the C++ member it was made of.
template <auto M> const void* MemberKey() {
    static const char tag = 0;
    return &tag;
}

// The operations stored by the builder are lambdas without captures, which is what lets them
// convert to the plain function pointers of FieldInfo and the others. They can do without because
// C and the member pointer are template arguments.
template <class C> class ClassBuilder {
public:
    explicit ClassBuilder(TypeInfo& info) : info_(info) {}

    // By default a field is public and persisted. Authored passes kPersisted alone, which hides
    // the field from FindPublicFieldIgnoreCase.
    template <auto M> ClassBuilder& Field(std::string name, std::uint8_t flags = kPublic | kPersisted) {
        using Member = typename detail::MemberPointer<decltype(M)>::Type;
        FieldInfo field;
        field.name = std::move(name);
        field.type = &TypeOf<Member>();
        field.flags = flags;
        field.address = [](void* instance) -> void* { return &(detail::Cast<C>(instance)->*M); };
        field.read = [](void* instance, Value& out) { ValueTraits<Member>::Store(detail::Cast<C>(instance)->*M, out); };
        field.ops = detail::MakeOps<Member>();
        field.member = MemberKey<M>();
        info_.AddField(std::move(field));
        return *this;
    }
    // A private field stored with scenes and templates (an authored setting).
    template <auto M> ClassBuilder& Authored(std::string name) { return Field<M>(std::move(name), kPersisted); }

    // A nullptr getter or setter leaves read or write null, which CanRead and CanWrite report.
    // When both are given, the setter's parameter type is assigned last and becomes the property's
    // type.
    template <auto Getter, auto Setter = nullptr> ClassBuilder& Property(std::string name) {
        PropertyInfo property;
        property.name = std::move(name);
        if constexpr (!std::is_null_pointer_v<decltype(Getter)>) {
            using T = typename detail::GetterTraits<decltype(Getter)>::Type;
            property.type = &TypeOf<T>();
            property.member = MemberKey<Getter>();
            property.read = [](void* instance, Value& out) {
                ValueTraits<T>::Store((detail::Cast<C>(instance)->*Getter)(), out);
            };
        }
        if constexpr (!std::is_null_pointer_v<decltype(Setter)>) {
            using T = std::tuple_element_t<0, typename detail::MethodTraits<decltype(Setter)>::Args>;
            property.type = &TypeOf<T>();
            property.write = [](void* instance, const Value& value) {
                T v{};
                // A value that does not load returns false before the setter is called.
                if (!ValueTraits<T>::Load(value, v)) return false;
                (detail::Cast<C>(instance)->*Setter)(std::move(v));
                return true;
            };
        }
        info_.AddProperty(std::move(property));
        return *this;
    }
    template <auto Setter> ClassBuilder& WriteOnlyProperty(std::string name) {
        return Property<nullptr, Setter>(std::move(name));
    }

    template <auto M> ClassBuilder& Method(std::string name) {
        using Traits = detail::MethodTraits<decltype(M)>;
        using Args = typename Traits::Args;
        using R = typename Traits::Result;
        MethodInfo method;
        method.name = std::move(name);
        method.parameters = detail::TupleTypes<Args>::Get();
        if constexpr (!std::is_void_v<R>) method.returnType = &TypeOf<std::remove_cvref_t<R>>();
        method.call = [](void* instance, std::span<const Value> values) -> InvokeResult {
            // The arguments live in this tuple until the call returns, so reference parameters
            // stay bound to valid storage. Their types must be default-constructible, as each is
            // created first and loaded afterwards.
            Args args;
            // The count is compared first because LoadArguments relies on it. The text only marks
            // the failure: MethodInfo::Invoke replaces it with one that names the method.
            if (values.size() != Traits::arity ||
                !detail::LoadArguments(values, args, std::make_index_sequence<Traits::arity>()))
                return {Value(), "argument mismatch"};
            C* self = detail::Cast<C>(instance);
            if constexpr (std::is_void_v<R>) {
                std::apply([self](auto&... a) { (self->*M)(a...); }, args);
                return {};
            } else {
                Value out;
                // The lambda returns by value, so a result the method returns by reference is
                // copied before it is stored.
                ValueTraits<std::remove_cvref_t<R>>::Store(
                    std::apply([self](auto&... a) { return (self->*M)(a...); }, args), out);
                return {std::move(out), {}};
            }
        };
        info_.AddMethod(std::move(method));
        return *this;
    }

    template <auto M> ClassBuilder& Event(std::string name) {
        using E = typename detail::MemberPointer<decltype(M)>::Type;
        EventInfo event;
        event.name = std::move(name);
        event.parameters = detail::EventTraits<E>::Parameters();
        event.add = [](void* instance, const HandlerKey& key, EventInfo::Listener listener) {
            detail::EventTraits<E>::Add(detail::Cast<C>(instance)->*M, key, std::move(listener));
        };
        event.remove = [](void* instance, const HandlerKey& key) { (detail::Cast<C>(instance)->*M).Remove(key); };
        info_.AddEvent(std::move(event));
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class C> using Describer = void (*)(ClassBuilder<C>& type);

// Builds and registers the TypeInfo of a class derived from engine::Object.
template <class C, class... Bases> const TypeInfo& DefineClass(const char* fullName, Describer<C> describe) {
    // Members may name the class itself (a field holding another instance), so a nested
    // request during the description gets the type as described so far.
    static TypeInfo info(fullName, TypeKind::Reference);
    // Set before the description starts, so a nested request finds info constructed and returns
    // it. Describing inside the initialiser of info would re-enter that initialiser, and setting
    // the flag last would make a class that names itself recurse without end.
    static bool defined = false;
    if (defined) return info;
    defined = true;
    (info.AddBase(TypeOf<Bases>()), ...);
    // An abstract class, or one without a default constructor, gets no factory, so Create returns
    // none for it.
    if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
        info.SetFactory([] { return std::static_pointer_cast<Object>(MakeObject<C>()); });
    // dynamic_cast accepts subclasses too, so an instance of a derived class passes the test of
    // its base.
    info.SetInstanceTest([](const Object* object) { return dynamic_cast<const C*>(object) != nullptr; });
    info.SetEngineObject(std::is_base_of_v<EngineObject, C>);
    ClassBuilder<C> builder(info);
    describe(builder);
    TypeRegistry::Register(info);
    return info;
}

// Builds and registers the TypeInfo of a value record.
template <class R> const TypeInfo& DefineRecord(const char* fullName, Describer<R> describe) {
    static TypeInfo info(fullName, TypeKind::Record);
    static bool defined = false;
    if (defined) return info;
    defined = true;
    // Set before the description, so a nested request for the same record already gets its
    // operations. Records get no factory or instance test; a value matches by its exact type.
    info.SetOps(detail::MakeOps<R>());
    ClassBuilder<R> builder(info);
    describe(builder);
    TypeRegistry::Register(info);
    return info;
}

template <class E>
const TypeInfo& DefineEnum(const char* fullName, std::initializer_list<std::pair<const char*, E>> members) {
    // Nothing here stops a second call from appending the members again. DROPSTEP_REFLECT_ENUM
    // keeps the result in a static, so its enum is described once.
    static TypeInfo info(fullName, TypeKind::Enum);
    info.SetOps(detail::MakeOps<E>());
    for (const auto& [name, value] : members) info.AddEnumMember(name, static_cast<std::int64_t>(value));
    using Storage = std::numeric_limits<std::underlying_type_t<E>>;
    // An enum stored as std::uint8_t gets the range 0 to 255. For std::uint64_t the highest value
    // does not fit std::int64_t and is capped at 9223372036854775807. Comparing as unsigned loses
    // nothing for signed storage, whose highest value is positive.
    constexpr auto kInt64Highest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    info.SetEnumRange(static_cast<std::int64_t>(Storage::lowest()),
                      static_cast<std::int64_t>(std::min<std::uint64_t>(Storage::max(), kInt64Highest)));
    TypeRegistry::Register(info);
    return info;
}

}  // namespace engine::reflect

#define DROPSTEP_CONCAT_INNER(a, b) a##b
#define DROPSTEP_CONCAT(a, b) DROPSTEP_CONCAT_INNER(a, b)

// The line number keeps names apart when one source file registers several types, so two
// registrations must not share a line. Within one macro use __LINE__ stays the same, so the
// declaration, the call and the definition of a describer agree on its name.
#define DROPSTEP_DESCRIBER DROPSTEP_CONCAT(dropstep_describe_, __LINE__)
#define DROPSTEP_REGISTERED DROPSTEP_CONCAT(dropstep_registered_, __LINE__)

// Defines the reflected type of a class, in the class's namespace; the block that follows
// describes its members through `type`. Bases: the registered base class, then interfaces.
#define DROPSTEP_REFLECT_CLASS(Class, FullName, ...)                                                           \
    const ::engine::reflect::TypeInfo& Class::StaticType() {                                                   \
        return ::engine::reflect::DefineClass<Class, __VA_ARGS__>(FullName, &Class::DescribeReflectedMembers); \
    }                                                                                                          \
    [[maybe_unused]] static const bool DROPSTEP_REGISTERED = (Class::StaticType(), true);                      \
    void Class::DescribeReflectedMembers([[maybe_unused]] ::engine::reflect::ClassBuilder<Class>& type)

// Declares, next to a record or enum, where its TypeInfo comes from.
#define DROPSTEP_DECLARE_TYPE(Type) const ::engine::reflect::TypeInfo& ReflectType(Type*)

// Defines the reflected type of a value record declared with DROPSTEP_DECLARE_TYPE, in the
// record's namespace; the block that follows describes its fields.
#define DROPSTEP_REFLECT_RECORD(Record, FullName)                                                                \
    static void DROPSTEP_DESCRIBER(::engine::reflect::ClassBuilder<Record>& type);                               \
    const ::engine::reflect::TypeInfo& ReflectType(Record*) {                                                    \
        return ::engine::reflect::DefineRecord<Record>(FullName, &DROPSTEP_DESCRIBER);                           \
    }                                                                                                            \
    [[maybe_unused]] static const bool DROPSTEP_REGISTERED = (ReflectType(static_cast<Record*>(nullptr)), true); \
    static void DROPSTEP_DESCRIBER([[maybe_unused]] ::engine::reflect::ClassBuilder<Record>& type)

// Defines the reflected type of an enum declared with DROPSTEP_DECLARE_TYPE, in its namespace:
//     DROPSTEP_REFLECT_ENUM(CubeType, "CubeType", {{"simple", CubeType::simple}, ...});
#define DROPSTEP_REFLECT_ENUM(Enum, FullName, ...)                                                                   \
    const ::engine::reflect::TypeInfo& ReflectType(Enum*) {                                                          \
        static const ::engine::reflect::TypeInfo& info = ::engine::reflect::DefineEnum<Enum>(FullName, __VA_ARGS__); \
        return info;                                                                                                 \
    }                                                                                                                \
    [[maybe_unused]] static const bool DROPSTEP_REGISTERED = (ReflectType(static_cast<Enum*>(nullptr)), true)
