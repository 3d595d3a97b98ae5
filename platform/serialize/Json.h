#pragma once
// The JSON document of the engine's records and files (members keep their order), and its
// text forms: parsing with a clear error, the compact form of records and the pretty form
// of files people edit.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::serialize {

using Json = nlohmann::ordered_json;

// Arrays and objects nest at most this deep in a text; deeper ones are refused before any
// reader walks them (readers and writers of values recurse once per level).
constexpr std::size_t kDeepestNesting = 256;

// Parses `text`. Throws FormatError naming `source` for a malformed text (with the line and
// column), and, with the JSON pointer, for a number no double can hold, a member name given
// twice in one object and nesting deeper than kDeepestNesting.
Json ParseJson(std::string_view text, std::string_view source);

// One line with no blanks.
std::string CompactJson(const Json& json);

// Two-space indent, one member per line; arrays of numbers and single-member reference
// objects ({"$ref": 3}) stay on one line. Ends without a newline.
std::string PrettyJson(const Json& json);

}  // namespace engine::serialize
