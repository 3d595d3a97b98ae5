#pragma once
// The JSON pointer of the value being read or written, grown and shrunk as a reader walks
// into members and elements, so an error can say exactly where it is. The parts are kept as
// they are pushed and the pointer text is made only when it is asked for: readers walk
// thousands of members and fail at most once.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::serialize {

class JsonPath {
public:
    // Drops the part it was made for when it goes out of scope.
    class Segment {
    public:
        Segment(const Segment&) = delete;
        Segment& operator=(const Segment&) = delete;
        ~Segment() { path_.parts_.pop_back(); }

    private:
        friend class JsonPath;
        explicit Segment(JsonPath& path) : path_(path) {}
        JsonPath& path_;
    };

    // The member's text is not copied: it must outlive the segment (a key of the document
    // being read, a field's name, a literal).
    [[nodiscard]] Segment Push(std::string_view member);
    [[nodiscard]] Segment Push(std::size_t index);

    // The pointer text ("/objects/0/name"); empty for the whole document.
    std::string Text() const;

private:
    struct Part {
        std::string_view member;  // a member's name, or empty for an element
        std::size_t index = 0;    // an element's index
        bool isIndex = false;
    };
    std::vector<Part> parts_;
};

// Appends "/member" to a pointer text, escaping "~" as "~0" and "/" as "~1".
void AppendPointerMember(std::string& pointer, std::string_view member);

}  // namespace engine::serialize
