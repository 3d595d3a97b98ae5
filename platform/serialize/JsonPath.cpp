/*
 * Keeps the path as a stack of parts and builds the pointer text on request. Segments pop the last
 * part whatever it is, so they must end in the reverse order of their pushes.
 */
#include "platform/serialize/JsonPath.h"

namespace engine::serialize {

// The member "a/b~c" is appended as "/a~1b~0c", so a slash inside a name cannot be taken for a
// separator.
void AppendPointerMember(std::string& pointer, std::string_view member) {
    pointer += '/';
    for (const char c : member) {
        if (c == '~')
            pointer += "~0";
        else if (c == '/')
            pointer += "~1";
        else
            pointer += c;
    }
}

JsonPath::Segment JsonPath::Push(std::string_view member) {
    parts_.push_back({member, 0, false});
    return Segment(*this);
}

JsonPath::Segment JsonPath::Push(std::size_t index) {
    parts_.push_back({{}, index, true});
    return Segment(*this);
}

std::string JsonPath::Text() const {
    std::string text;
    for (const Part& part : parts_) {
        if (part.isIndex)
            text.append("/").append(std::to_string(part.index));
        else
            AppendPointerMember(text, part.member);
    }
    return text;
}

}  // namespace engine::serialize
