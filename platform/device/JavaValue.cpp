/*
 * Classifies boxed values and builds the errors for results that do not fit. KindOf gives the
 * kind, JavaKindName its spelling, and ThrowResultKind joins both in its message, while Deref
 * refuses a null object.
 */
#include "platform/device/JavaValue.h"

#include "platform/device/JavaUnbox.h"

namespace engine {

// A null object reference is a Java null too.
JavaKind KindOf(const JavaValue& value) {
    if (const auto* object = std::get_if<JavaObjectRef>(&value); object && !*object) return JavaKind::None;
    // This cast holds only while JavaKind lists its kinds in the variant's order: a 32-bit integer
    // has index 2, which is Int. A new alternative needs its enumerator at the same place.
    return static_cast<JavaKind>(value.index());
}

std::string_view JavaKindName(JavaKind kind) {
    switch (kind) {
        case JavaKind::None:
            return "null";
        case JavaKind::String:
            return "String";
        case JavaKind::Int:
            return "int";
        case JavaKind::Long:
            return "long";
        case JavaKind::LongArray:
            return "long[]";
        case JavaKind::Object:
            return "Object";
    }
    return "?";
}

namespace detail {

// A text expected from a method that returned a number reads like "Info.getName gave int where
// String was expected".
void ThrowResultKind(const JavaValue& result, JavaKind expected, std::string_view owner, std::string_view member) {
    throw JavaError(std::string(owner) + "." + std::string(member) + " gave " +
                    std::string(JavaKindName(KindOf(result))) + " where " + std::string(JavaKindName(expected)) +
                    " was expected");
}

}  // namespace detail

const JavaObject& Deref(const JavaObjectRef& object, std::string_view owner, std::string_view member) {
    if (!object)
        throw JavaError(std::string(owner) + "." + std::string(member) + " gave null where an object was needed");
    // The reference lives only as long as some shared pointer keeps the object.
    return *object;
}

}  // namespace engine
