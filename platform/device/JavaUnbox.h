#pragma once
// Reading a bridge result as the type the caller expects; another kind raises a JavaError
// naming the class and method that gave it. An object result may be none (a Java null), and
// a null string reads as the empty text.
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/device/JavaError.h"
#include "platform/device/JavaValue.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowResultKind(const JavaValue& result, JavaKind expected, std::string_view owner,
                                  std::string_view member);
template <class R> constexpr JavaKind KindFor() {
    if constexpr (std::is_same_v<R, std::string>) return JavaKind::String;
    if constexpr (std::is_same_v<R, std::int32_t>) return JavaKind::Int;
    if constexpr (std::is_same_v<R, std::int64_t>) return JavaKind::Long;
    if constexpr (std::is_same_v<R, JavaLongArray>) return JavaKind::LongArray;
    if constexpr (std::is_same_v<R, JavaObjectRef>) return JavaKind::Object;
    return JavaKind::None;
}
}  // namespace detail

template <class R> R Unbox(JavaValue result, std::string_view owner, std::string_view member) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else {
        constexpr JavaKind expected = detail::KindFor<R>();
        static_assert(expected != JavaKind::None, "not a type the Java bridge carries");
        if (auto* value = std::get_if<R>(&result)) return std::move(*value);
        if ((expected == JavaKind::Object || expected == JavaKind::String) && KindOf(result) == JavaKind::None)
            return R();
        detail::ThrowResultKind(result, expected, owner, member);
    }
}

class JavaObject;
// The object a result refers to; a null raises a JavaError saying which call gave it.
const JavaObject& Deref(const JavaObjectRef& object, std::string_view owner, std::string_view member);

}  // namespace engine
