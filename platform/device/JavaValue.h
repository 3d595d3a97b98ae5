#pragma once
// The boxed values that cross the Java bridge: none (a Java null or a void result), text,
// 32- and 64-bit integers, arrays of 64-bit integers and objects.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;
using JavaObjectRef = std::shared_ptr<JavaObject>;
using JavaLongArray = std::vector<std::int64_t>;

using JavaValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, JavaLongArray, JavaObjectRef>;

// The kind of a boxed value, in the order of the variant's alternatives.
enum class JavaKind : std::uint8_t { None, String, Int, Long, LongArray, Object };

JavaKind KindOf(const JavaValue& value);
// The Java spelling of a kind, for error messages: "null", "String", "int", "long", "long[]", "Object".
std::string_view JavaKindName(JavaKind kind);

}  // namespace engine
