#pragma once
// Reads one optional member of a JSON object into a typed field, checking its JSON type;
// a member of the wrong type throws the engine's FormatError naming its JSON pointer. Used
// by the service records that the network hands over (configurations, stored requests).
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialize/FormatErrors.h"
#include "platform/serialize/Json.h"

namespace Corvane::json {

using engine::serialize::Json;

inline void Read(const Json& value, std::int32_t& out, std::string_view source, const std::string& pointer) {
    if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
        value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
        engine::serialize::ThrowFormatError(source, pointer, "a 32-bit integer",
                                            engine::serialize::DescribeJson(value));
    out = value.get<std::int32_t>();
}

inline void Read(const Json& value, bool& out, std::string_view source, const std::string& pointer) {
    if (!value.is_boolean())
        engine::serialize::ThrowFormatError(source, pointer, "true or false", engine::serialize::DescribeJson(value));
    out = value.get<bool>();
}

inline void Read(const Json& value, std::string& out, std::string_view source, const std::string& pointer) {
    if (!value.is_string())
        engine::serialize::ThrowFormatError(source, pointer, "a string", engine::serialize::DescribeJson(value));
    out = value.get<std::string>();
}

inline void Read(const Json& value, std::vector<std::string>& out, std::string_view source,
                 const std::string& pointer) {
    if (!value.is_array())
        engine::serialize::ThrowFormatError(source, pointer, "an array of strings",
                                            engine::serialize::DescribeJson(value));
    out.clear();
    for (std::size_t i = 0; i < value.size(); ++i)
        Read(value[i], out.emplace_back(), source, pointer + "/" + std::to_string(i));
}

// The object itself must be one; members it lacks leave their fields as they are.
inline void RequireObject(const Json& value, std::string_view source, const std::string& pointer) {
    if (!value.is_object())
        engine::serialize::ThrowFormatError(source, pointer.empty() ? "(document)" : pointer, "an object",
                                            engine::serialize::DescribeJson(value));
}

template <class T>
void Member(const Json& object, std::string_view name, T& out, std::string_view source, const std::string& pointer) {
    const auto it = object.find(name);
    if (it != object.end()) Read(*it, out, source, pointer + "/" + std::string(name));
}

}  // namespace Corvane::json
