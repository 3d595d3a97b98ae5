#include "platform/serialize/JsonPath.h"

#include <algorithm>

namespace engine::serialize {

void AppendPointerMember(std::string& pointer, std::string_view member) {
    pointer += '/';
    if (std::none_of(member.begin(), member.end(), [](char c) { return c == '~' || c == '/'; })) {
        pointer += member;
        return;
    }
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
    const std::size_t size = text_.size();
    AppendPointerMember(text_, member);
    return Segment(*this, size);
}

JsonPath::Segment JsonPath::Push(std::size_t index) {
    const std::size_t size = text_.size();
    text_ += '/';
    text_ += std::to_string(index);
    return Segment(*this, size);
}

}  // namespace engine::serialize
