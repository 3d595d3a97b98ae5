#pragma once
// The JSON pointer of the value being read or written, grown and shrunk as a reader walks
// into members and elements, so an error can say exactly where it is.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::serialize {

class JsonPath {
public:
    // Drops the segment it was made for when it goes out of scope.
    class Segment {
    public:
        Segment(const Segment&) = delete;
        Segment& operator=(const Segment&) = delete;
        ~Segment() { path_.text_.resize(size_); }

    private:
        friend class JsonPath;
        Segment(JsonPath& path, std::size_t size) : path_(path), size_(size) {}
        JsonPath& path_;
        std::size_t size_;
    };

    [[nodiscard]] Segment Push(std::string_view member);
    [[nodiscard]] Segment Push(std::size_t index);

    // The pointer text ("/objects/0/name"); empty for the whole document.
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// Appends "/member" to a pointer text, escaping "~" as "~0" and "/" as "~1".
void AppendPointerMember(std::string& pointer, std::string_view member);

}  // namespace engine::serialize
