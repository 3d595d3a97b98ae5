/*
 * Puts together the text of a format error and throws it, and turns a JSON value into a phrase
 * short enough to quote in such a text.
 */
#include "platform/serialize/FormatErrors.h"

#include "platform/core/Errors.h"

namespace engine::serialize {

namespace {
constexpr std::size_t kLongestQuote = 60;
}

void ThrowFormatError(std::string_view source, std::string_view pointer, std::string_view expected,
                      std::string_view found) {
    std::string message;
    if (!source.empty()) message.append(source).append(": ");
    message.append(pointer.empty() ? std::string_view("(document)") : pointer);
    message.append(": expected ").append(expected).append(", found ").append(found);
    throw FormatError(message);
}

std::string DescribeJson(const Json& json) {
    if (json.is_object()) return json.empty() ? "an empty object" : "an object";
    if (json.is_array() && json.empty()) return "an empty array";
    if (json.is_array()) return "an array of " + std::to_string(json.size()) + (json.size() == 1 ? " item" : " items");
    // The replace handler keeps dump from throwing on invalid UTF-8, which would hide the format
    // error being reported. Objects and non-empty arrays never get here, so only a scalar is
    // quoted.
    std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kLongestQuote) text = text.substr(0, kLongestQuote) + "...";
    return text;
}

}  // namespace engine::serialize
