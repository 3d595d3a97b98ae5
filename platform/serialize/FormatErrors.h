#pragma once
// The one shape of every file and record error:
//     "<source>: <JSON pointer>: expected <what was expected>, found <what was there>"
// The source is the file path (left out for a text with none); the whole document's
// pointer reads "(document)".
#include <string>
#include <string_view>

#include "platform/serialize/Json.h"

namespace engine::serialize {

[[noreturn]] void ThrowFormatError(std::string_view source, std::string_view pointer, std::string_view expected,
                                   std::string_view found);

// A short text for a JSON value: null, true, 3.5, "text", an object, an array of 2 items.
std::string DescribeJson(const Json& json);

}  // namespace engine::serialize
