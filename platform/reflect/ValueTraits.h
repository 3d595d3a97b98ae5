/*
 * Connects static C++ types to the run-time type system at compile time. TypeOf picks a TypeInfo
 * through a chain of type tests, and a ValueTraits specialization copies a T into a Value or back.
 * MakeOps wraps those two functions in type-erased form, so code holding just a TypeInfo and a
 * void pointer can move values, and ListTypeOf adds the same for vectors. The pieces refer to each
 * other recursively, which is why several are declared before they are defined. Load reports a
 * mismatch by returning false and leaves its target unchanged.
 */
#pragma once
// How each C++ type maps to its TypeInfo and travels in a dynamic Value.
//
//   TypeOf<T>()                 the registered TypeInfo of T
//   ValueTraits<T>::Store(v, out), ValueTraits<T>::Load(value, v) -> bool
//
// Classes derived from engine::Object give their type through DROPSTEP_OBJECT; enums and
// value records through DROPSTEP_REFLECT_ENUM / DROPSTEP_REFLECT_RECORD next to their
// declaration, which declare the function `ReflectType(T*)` found by argument lookup.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/reflect/Math.h"
#include "platform/reflect/Ref.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/Value.h"

namespace engine::reflect {

// Built-in types.
const TypeInfo& BoolType();
const TypeInfo& Int32Type();
const TypeInfo& Int64Type();
const TypeInfo& FloatType();
const TypeInfo& DoubleType();
const TypeInfo& CharType();
const TypeInfo& StringType();
const TypeInfo& Vector2Type();
const TypeInfo& Vector3Type();
const TypeInfo& Vector4Type();
const TypeInfo& QuaternionType();
const TypeInfo& ColorType();
const TypeInfo& RectType();
// "object": a member that holds any dynamic value (none, a value kind or an object).
const TypeInfo& ObjectType();

// Declared early because MakeOps and ListTypeOf use both, while TypeOf itself calls ListTypeOf.
template <class T> const TypeInfo& TypeOf();
template <class T> struct ValueTraits;

namespace detail {
// Element exists only in the matching specialization, so test value before naming it.
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type { using Element = T; };
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using Element = T; };
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type { using Element = T; };

// Detects classes that supply their own TypeInfo through a static member; TypeOf then prefers that
// to the ReflectType lookup.
template <class T>
concept HasStaticType = requires {
    { T::StaticType() } -> std::convertible_to<const TypeInfo&>;
};

template <class T> const TypeInfo& ListTypeOf();

// Whether values compare by content; a list does when its elements do (the standard
// library declares == on every vector, whether or not the elements have one).
template <class T> struct ComparesByContent : std::bool_constant<std::equality_comparable<T>> {};
// Recurses through nested lists, so a vector of vectors is judged by its innermost element type.
template <class T> struct ComparesByContent<std::vector<T>> : ComparesByContent<T> {};

// Builds the operations for T behind void pointers. The caller must pass the address of a real T,
// since the casts check nothing.
template <class T> ValueOps MakeOps() {
    ValueOps ops;
    ops.toValue = [](const void* p, Value& out) { ValueTraits<T>::Store(*static_cast<const T*>(p), out); };
    ops.fromValue = [](void* p, const Value& v) { return ValueTraits<T>::Load(v, *static_cast<T*>(p)); };
    // Without content comparison, equals is not assigned; instantiating == for such a T would fail
    // to compile. Value::Equals tests for the function before calling it.
    if constexpr (ComparesByContent<T>::value)
        ops.equals = [](const void* a, const void* b) {
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        };
    return ops;
}
}  // namespace detail

// Strips const and references, then takes the first matching branch. Shared pointers and Refs
// resolve to the type they point at, so std::shared_ptr<T>, Ref<T> and T all give the same
// TypeInfo. In the last branch the null pointer only selects the overload and carries no object.
template <class T> const TypeInfo& TypeOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>)
        return BoolType();
    else if constexpr (std::is_same_v<U, std::int32_t>)
        return Int32Type();
    else if constexpr (std::is_same_v<U, std::int64_t>)
        return Int64Type();
    else if constexpr (std::is_same_v<U, float>)
        return FloatType();
    else if constexpr (std::is_same_v<U, double>)
        return DoubleType();
    else if constexpr (std::is_same_v<U, char>)
        return CharType();
    else if constexpr (std::is_same_v<U, std::string>)
        return StringType();
    else if constexpr (std::is_same_v<U, Vector2>)
        return Vector2Type();
    else if constexpr (std::is_same_v<U, Vector3>)
        return Vector3Type();
    else if constexpr (std::is_same_v<U, Vector4>)
        return Vector4Type();
    else if constexpr (std::is_same_v<U, Quaternion>)
        return QuaternionType();
    else if constexpr (std::is_same_v<U, Color>)
        return ColorType();
    else if constexpr (std::is_same_v<U, Rect>)
        return RectType();
    else if constexpr (std::is_same_v<U, Value>)
        return ObjectType();
    else if constexpr (detail::IsSharedPtr<U>::value)
        return TypeOf<typename detail::IsSharedPtr<U>::Element>();
    else if constexpr (detail::IsRef<U>::value)
        return TypeOf<typename detail::IsRef<U>::Element>();
    else if constexpr (detail::IsVector<U>::value)
        return detail::ListTypeOf<typename detail::IsVector<U>::Element>();
    else if constexpr (detail::HasStaticType<U>)
        return U::StaticType();
    else
        return ReflectType(static_cast<U*>(nullptr));
}

// Primitives and math values travel as themselves.
template <class T>
requires(std::is_arithmetic_v<T> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
         std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color> ||
         std::is_same_v<T, Rect>) struct ValueTraits<T> {
    static void Store(const T& v, Value& out) { out.Assign(v); }
    // Only the exact alternative is accepted: a Value holding an Int32 does not load into a float.
    // T must itself be a variant alternative, so a short meets the constraint above but fails to
    // compile here.
    static bool Load(const Value& value, T& v) {
        if (const T* held = value.TryGet<T>()) {
            v = *held;
            return true;
        }
        return false;
    }
};

// A dynamic value travels as itself.
template <> struct ValueTraits<Value> {
    static void Store(const Value& v, Value& out) { out = v; }
    // Succeeds for every kind, so a member of type Value accepts whatever it is given.
    static bool Load(const Value& value, Value& v) {
        v = value;
        return true;
    }
};

// Text may be none in a dynamic value; stored into a text member, none becomes the empty text.
template <> struct ValueTraits<std::string> {
    static void Store(const std::string& v, Value& out) { out.Assign(v); }
    static bool Load(const Value& value, std::string& v) {
        if (const auto* held = value.TryGet<std::string>()) {
            v = *held;
            return true;
        }
        // IsNone also covers a reference to a dead object, so that clears the text too, while a
        // number or other kind is refused.
        if (!value.IsNone()) return false;
        v.clear();
        return true;
    }
};

template <class T>
requires std::is_enum_v<T>
struct ValueTraits<T> {
    // The number is widened to 64 bits and tagged with the enum's TypeInfo, whose address serves
    // as its identity.
    static void Store(const T& v, Value& out) { out.Assign(EnumValue{&TypeOf<T>(), static_cast<std::int64_t>(v)}); }
    static bool Load(const Value& value, T& v) {
        // Comparing type addresses keeps two enums with equal numbers apart; a plain integer is
        // refused as well.
        if (const auto* held = value.TryGet<EnumValue>(); held && held->type == &TypeOf<T>()) {
            v = static_cast<T>(held->value);
            return true;
        }
        return false;
    }
};

// Plain objects travel as shared references.
template <class T> struct ValueTraits<std::shared_ptr<T>> {
    // Value holds references to non-const Object, so constness is cast away first. A null pointer
    // becomes none.
    static void Store(const std::shared_ptr<T>& v, Value& out) {
        if (v)
            out = Value(std::static_pointer_cast<Object>(std::const_pointer_cast<std::remove_const_t<T>>(v)));
        else
            out.Reset();
    }
    static bool Load(const Value& value, std::shared_ptr<T>& v) {
        // None, including a reference whose object has gone, loads as a null pointer and counts as
        // success.
        if (value.IsNone()) {
            v.reset();
            return true;
        }
        // LockObject gives null for kinds that are not objects, so one test after the cast rejects
        // both those and objects of an unrelated class. Derived classes pass.
        auto cast = std::dynamic_pointer_cast<T>(value.LockObject());
        if (!cast) return false;
        v = std::move(cast);
        return true;
    }
};

// Engine objects travel as weak references.
template <class T> struct ValueTraits<Ref<T>> {
    static void Store(const Ref<T>& v, Value& out) {
        // The locked pointer keeps the object alive while the Value is built; a Ref that no longer
        // locks is stored as none.
        if (auto locked = v.lock())
            out = Value(std::static_pointer_cast<Object>(locked));
        else
            out.Reset();
    }
    static bool Load(const Value& value, Ref<T>& v) {
        // As with shared pointers, none or a dead reference empties the target and succeeds; an
        // object of the wrong class is refused.
        if (value.IsNone()) {
            v = nullptr;
            return true;
        }
        auto* cast = dynamic_cast<T*>(value.AsObject());
        if (!cast) return false;
        v = Ref<T>(cast);
        return true;
    }
};

// Records and lists travel boxed.
template <class T>
requires(std::is_class_v<T> && !std::is_base_of_v<Object, T> && !std::is_same_v<T, std::string> &&
         !std::is_same_v<T, Vector2> && !std::is_same_v<T, Vector3> && !std::is_same_v<T, Vector4> &&
         !std::is_same_v<T, Quaternion> && !std::is_same_v<T, Color> && !std::is_same_v<T, Rect> &&
         !std::is_same_v<T, Value> && !detail::IsSharedPtr<T>::value &&
         !detail::IsRef<T>::value) struct ValueTraits<T> {
    // Copies v into a new box, so later changes to v do not reach the Value. Each call allocates.
    // Vectors come this way too, with the TypeInfo from ListTypeOf.
    static void Store(const T& v, Value& out) { out = Value(RecordValue{&TypeOf<T>(), std::make_shared<const T>(v)}); }
    static bool Load(const Value& value, T& v) {
        // The type match is what makes the cast from const void* valid.
        if (const auto* held = value.TryGet<RecordValue>(); held && held->type == &TypeOf<T>()) {
            v = *static_cast<const T*>(held->data.get());
            return true;
        }
        return false;
    }
};

namespace detail {
template <class T> const TypeInfo& ListTypeOf() {
    // The function-local statics build the TypeInfo once per element type, on first use, and keep
    // its address fixed for type comparisons. Nested lists build the inner type first: a vector of
    // float vectors is named "list<list<" plus float's full name plus ">>".
    static const TypeInfo& type = []() -> const TypeInfo& {
        static TypeInfo info("list<" + TypeOf<T>().FullName() + ">", TypeKind::List);
        info.SetOps(MakeOps<std::vector<T>>());
        ListOps list;
        list.element = &TypeOf<T>();
        // These operations act on one element, whereas the ones given to SetOps above act on the
        // whole vector.
        list.elementOps = MakeOps<T>();
        list.size = [](const void* p) { return static_cast<const std::vector<T>*>(p)->size(); };
        list.resize = [](void* p, std::size_t n) { static_cast<std::vector<T>*>(p)->resize(n); };
        // The index is not range-checked, and a later resize may move the elements, so fetch the
        // address again after resizing.
        list.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<std::vector<T>*>(p))[i]; };
        info.SetList(list);
        return info;
    }();
    return type;
}
}  // namespace detail

}  // namespace engine::reflect
