#include "platform/serialize/JsonPath.h"

namespace engine::serialize {

JsonPath::Segment JsonPath::Push(std::string_view member) {
    const std::size_t size = text_.size();
    text_ += '/';
    // Pointer escapes: "~" as "~0", "/" as "~1".
    for (const char c : member) {
        if (c == '~')
            text_ += "~0";
        else if (c == '/')
            text_ += "~1";
        else
            text_ += c;
    }
    return Segment(*this, size);
}

JsonPath::Segment JsonPath::Push(std::size_t index) {
    const std::size_t size = text_.size();
    text_ += '/';
    text_ += std::to_string(index);
    return Segment(*this, size);
}

}  // namespace engine::serialize
