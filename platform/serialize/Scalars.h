#pragma once
// The JSON form of the value kinds: booleans, numbers, characters and text as themselves;
// vectors, quaternions, colours and rects as arrays of numbers ([x, y, z], [x, y, z, w],
// [r, g, b, a], [x, y, width, height]); enum values as their member's name (the number is
// accepted too, and written when no member has the value). Floats that are not finite are
// the strings "NaN", "Infinity" and "-Infinity"; whole floats are written without a point.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/Value.h"
#include "platform/serialize/Json.h"

namespace engine::serialize {

// The value of a primitive or enum type `type` that `json` holds; none when it holds none.
std::optional<reflect::Value> ScalarFromJson(const Json& json, const reflect::TypeInfo& type);
// What a value of `type` looks like, for errors: "a whole number from ... (int32)".
std::string ScalarExpectation(const reflect::TypeInfo& type);
// For an array of numbers that ScalarFromJson refused for `type` (a vector, colour, ...):
// the index of a part beyond the float range, so the error can point at it and name the
// range (a part of the type float32); none when the array is wrong in another way.
std::optional<std::size_t> PartBeyondFloats(const Json& json, const reflect::TypeInfo& type);
// The id of an object or component in a file: a JSON integer that fits int64 (no fraction,
// nothing that would wrap); none otherwise.
std::optional<std::int64_t> IdFromJson(const Json& json);
// The ids' range, for errors.
std::string IdRange();
// The JSON of a value of a value kind.
Json ScalarToJson(const reflect::Value& value);

}  // namespace engine::serialize
