#pragma once
// The JSON document of the engine's records and files (members keep their order), and its
// text forms: parsing with a clear error, the compact form of records and the pretty form
// of files people edit.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine::serialize {

using Json = nlohmann::ordered_json;

// Parses `text`; a malformed text throws FormatError naming `source`, the line and column.
Json ParseJson(std::string_view text, std::string_view source);

// One line with no blanks.
std::string CompactJson(const Json& json);

// Two-space indent, one member per line; arrays of numbers and single-member reference
// objects ({"$ref": 3}) stay on one line. Ends without a newline.
std::string PrettyJson(const Json& json);

}  // namespace engine::serialize
