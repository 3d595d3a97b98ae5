/*
 * Opens the file lazily on the first append, writes until no bytes are left, then syncs. A failed
 * write or sync closes the descriptor, so the next Append starts from a fresh open.
 */
#include "platform/sdk/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

JsonLinesFile::~JsonLinesFile() { Close(); }

bool JsonLinesFile::Open(std::string& error) {
    if (fd_ >= 0) return true;
    std::error_code ec;
    // The error code is not examined: if the directory is missing, the open below fails and
    // supplies the reason.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) error = std::strerror(errno);
    return fd_ >= 0;
}

void JsonLinesFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool JsonLinesFile::Append(std::string_view lines, std::string& error) {
    if (!Open(error)) return false;
    while (!lines.empty()) {
        const ssize_t written = ::write(fd_, lines.data(), lines.size());
        // Interrupted by a signal before any byte was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error = written < 0 ? std::strerror(errno) : "nothing was written";
            Close();
            return false;
        }
        lines.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fdatasync(fd_) != 0) {
        error = std::strerror(errno);
        Close();
        return false;
    }
    return true;
}

}  // namespace engine
