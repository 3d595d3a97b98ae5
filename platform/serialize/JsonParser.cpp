// Parsing a JSON text into the document, checked on the way: the parser hands each value
// to a builder that knows the JSON pointer of where it is, so a number no double can hold,
// a member name given twice and nesting too deep are reported at their place. Nothing of
// the text is used when it fails.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/serialize/FormatErrors.h"
#include "platform/serialize/Json.h"
#include "platform/serialize/JsonPath.h"

namespace engine::serialize {

namespace {

std::string LineAndColumn(std::string_view text, std::size_t byte) {
    const std::size_t end = std::min(byte, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i + 1 < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Whether the digits of a number's text (before any exponent) are all zero.
bool WrittenAsZero(const std::string& text) {
    for (const char c : text) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return false;
    }
    return true;
}

// The parser's event handler: builds the document and knows the pointer of every value.
class DocumentBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    DocumentBuilder(std::string_view text, std::string_view source) : text_(text), source_(source) {}

    Json Take() { return std::move(root_); }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(number_integer_t value) { return Add(value); }
    bool number_unsigned(number_unsigned_t value) { return Add(value); }
    bool number_float(number_float_t value, const string_t& text) {
        // The parser refuses numbers too large for a double; ones too small to be told
        // from zero would silently read as zero.
        if (value == 0 && !WrittenAsZero(text)) Fail(kDoubleRange, text);
        return Add(value);
    }
    bool string(string_t& value) { return Add(std::move(value)); }
    bool binary(binary_t& value) { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& name) {
        Frame& frame = open_.back();
        if (!IsNew(frame, name)) {
            frame.key = name;
            Fail("member names that are unique in their object", Json(name).dump() + " a second time");
        }
        frame.key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t byte, const std::string& token, const nlohmann::detail::exception& error) {
        // Error 406 is the parser's "number overflow".
        if (error.id == 406) Fail(kDoubleRange, token);
        ThrowFormatError(source_, "", "valid JSON", "a syntax error at " + LineAndColumn(text_, byte));
    }

private:
    static constexpr std::string_view kDoubleRange =
        "a number a double can hold (0 or a magnitude from 4.9e-324 to 1.7976931348623157e+308)";

    // Objects up to this many members are searched for a name; larger ones keep a set.
    static constexpr std::size_t kSearchedMembers = 16;

    struct Frame {
        Json* container;
        std::string key;                        // objects: the member being read
        std::unordered_set<std::string> names;  // large objects: the members read so far
    };

    // Whether no member of the open object has `name` yet.
    static bool IsNew(Frame& frame, const std::string& name) {
        const auto& members = frame.container->get_ref<const Json::object_t&>();
        if (members.size() < kSearchedMembers) {
            for (const auto& member : members)
                if (member.first == name) return false;
            return true;
        }
        if (frame.names.empty())
            for (const auto& member : members) frame.names.insert(member.first);
        return frame.names.insert(name).second;
    }

    // The pointer of the value being read now.
    std::string Pointer() const {
        std::string pointer;
        for (std::size_t i = 0; i < open_.size(); ++i) {
            const Frame& frame = open_[i];
            if (frame.container->is_object()) {
                AppendPointerMember(pointer, frame.key);
                continue;
            }
            // An array's open element is its last one; otherwise the next one is being read.
            const bool innermost = i + 1 == open_.size();
            pointer += '/' + std::to_string(frame.container->size() - (innermost ? 0 : 1));
        }
        return pointer;
    }

    [[noreturn]] void Fail(std::string_view expected, std::string_view found) const {
        ThrowFormatError(source_, Pointer(), expected, found);
    }

    // Places `value` in the open container (or as the document) and returns where it is.
    Json* Place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& container = *open_.back().container;
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        // Names are known to be new: the member goes at the end without a search.
        auto& members = container.get_ref<Json::object_t&>();
        if (members.size() == members.capacity()) Regrow(members);
        members.Container::emplace_back(open_.back().key, std::move(value));
        return &members.Container::back().second;
    }

    // Gives a full object room for twice its members. A member's name is const, so the
    // vector's own growth would copy every member with all it holds; here only the names
    // are copied and the values are moved.
    static void Regrow(Json::object_t& members) {
        Json::object_t::Container larger;
        larger.reserve(std::max<std::size_t>(4, 2 * members.size()));
        for (auto& [name, value] : members) larger.emplace_back(name, std::move(value));
        static_cast<Json::object_t::Container&>(members).swap(larger);
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json empty) {
        if (open_.size() >= kDeepestNesting)
            Fail("arrays and objects nested at most " + std::to_string(kDeepestNesting) + " levels deep",
                 "one nested deeper");
        Json* container = Place(std::move(empty));
        open_.push_back(Frame{container, {}, {}});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    std::string_view text_;
    std::string_view source_;
    Json root_;
    std::vector<Frame> open_;
};

}  // namespace

Json ParseJson(std::string_view text, std::string_view source) {
    DocumentBuilder builder(text, source);
    Json::sax_parse(text, &builder);
    return builder.Take();
}

}  // namespace engine::serialize
