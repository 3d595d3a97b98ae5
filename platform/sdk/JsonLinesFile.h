#pragma once
// An append-only file of JSON lines written durably: each append is one write of whole
// lines followed by fdatasync; a batch reported as written is on the disk (one reported as
// failed may have reached it in part, so a retry can repeat lines, but loses none).
// The desktop analytics SDKs keep their sent events in such files.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path path);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Appends `lines` (each ending in a newline) and waits until they are on the disk. On
    // failure returns false with the reason in `error`; the file is reopened on the next try.
    bool Append(std::string_view lines, std::string& error);

private:
    bool Open(std::string& error);
    void Close();

    std::filesystem::path path_;
    int fd_ = -1;
};

}  // namespace engine
