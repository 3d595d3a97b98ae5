/*
 * Turns a JSON document into text, either compact through the library's own dump or pretty through
 * a recursive writer. At each value the pretty writer asks StaysOnOneLine whether to hand it to
 * OneLine or to open a block and go one level deeper.
 */
#include "platform/serialize/Json.h"

#include <algorithm>

namespace engine::serialize {

namespace {

// Text that is not valid UTF-8 is written with the replacement character; the library's default
// would throw in the middle of writing.
constexpr auto kReplaceBadText = Json::error_handler_t::replace;

bool IsPlainScalar(const Json& json) { return json.is_number() || json.is_boolean() || json.is_null(); }

// Short values that read best on one line: scalars, empty containers, arrays of numbers
// (vectors, colours) and references.
bool StaysOnOneLine(const Json& json) {
    if (!json.is_structured() || json.empty()) return true;
    if (json.is_array()) return std::all_of(json.begin(), json.end(), IsPlainScalar);
    return json.size() == 1 && json.begin().key().starts_with('$') && json.begin().value().is_primitive();
}

// Expects a value that StaysOnOneLine accepted: of an object only the first member is written, so
// a larger one would lose the rest.
std::string OneLine(const Json& json) {
    if (!json.is_structured() || json.empty()) return json.dump(-1, ' ', false, kReplaceBadText);
    if (json.is_array()) {
        std::string text = "[";
        for (const auto& element : json) {
            if (text.size() > 1) text += ", ";
            // Elements here are numbers, booleans or null, so there is no text that would need
            // kReplaceBadText.
            text += element.dump();
        }
        text += ']';
        return text;
    }
    std::string text = "{";
    text += Json(json.begin().key()).dump();
    text += ": ";
    text += json.begin().value().dump(-1, ' ', false, kReplaceBadText);
    text += '}';
    return text;
}

void WritePretty(const Json& json, std::size_t indent, std::string& out) {
    if (StaysOnOneLine(json)) {
        out += OneLine(json);
        return;
    }
    const std::string inner(indent + 2, ' ');
    out += json.is_object() ? "{\n" : "[\n";
    bool first = true;
    // Empty containers were written above, so at least one entry follows. For an array the keys
    // are indexes and are left out.
    for (const auto& [key, value] : json.items()) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        if (json.is_object()) out += Json(key).dump(-1, ' ', false, kReplaceBadText) + ": ";
        WritePretty(value, indent + 2, out);
    }
    out += '\n' + std::string(indent, ' ') + (json.is_object() ? "}" : "]");
}

}  // namespace

std::string CompactJson(const Json& json) { return json.dump(-1, ' ', false, kReplaceBadText); }

std::string PrettyJson(const Json& json) {
    std::string out;
    WritePretty(json, 0, out);
    return out;
}

}  // namespace engine::serialize
