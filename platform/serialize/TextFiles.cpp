#include "platform/serialize/TextFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/core/Errors.h"
#include "platform/serialize/FormatErrors.h"

namespace engine::serialize {

namespace {

// The reason the last failed open gave.
std::string OpenError() { return std::error_code(errno, std::generic_category()).message(); }

struct TemporaryFile {
    std::filesystem::path path;
    int fd;
};

// A new file next to `file`, named after it, this process and the first free number.
TemporaryFile CreateTemporaryBeside(const std::filesystem::path& file) {
    for (unsigned attempt = 0;; ++attempt) {
        std::filesystem::path temporary = file;
        temporary += '.';
        temporary += std::to_string(::getpid());
        temporary += '.';
        temporary += std::to_string(attempt);
        temporary += ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return {std::move(temporary), fd};
        if (errno != EEXIST) throw InvalidOperationError("cannot write " + file.string() + ": " + OpenError());
    }
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file) {
    // The stream need not set errno when opening fails, so it is cleared first; otherwise the
    // message could quote an older, unrelated error.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) ThrowFormatError(file.string(), "", "a readable file", errno ? OpenError() : "none");
    std::ostringstream text;
    // An empty file sets the fail bit of `text`, not the bad bit of `in`, so it reads as an empty
    // string.
    text << in.rdbuf();
    if (in.bad()) ThrowFormatError(file.string(), "", "a readable file", "an error while reading it");
    return text.str();
}

std::optional<std::string> ReadProblem(const std::filesystem::path& file) {
    errno = 0;
    const std::ifstream in(file, std::ios::binary);
    if (in) return std::nullopt;
    return errno ? OpenError() : std::string("it cannot be opened");
}

bool IsReadableRegularFile(const std::string& file) {
    // A status and an access check cost less than opening and closing the file.
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file counts. AT_EACCESS checks the
    // effective user and group, the ones that opening would use.
    return ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::faccessat(AT_FDCWD, file.c_str(), R_OK, AT_EACCESS) == 0;
}

void WriteTextFile(const std::filesystem::path& file, std::string_view text) {
    // The text goes to a temporary file of this write's own beside the target, then replaces
    // the target in one rename: a reader sees the old file or the new one, never a part, and
    // two programs saving the same file at once each publish a whole one.
    const auto [temporary, fd] = CreateTemporaryBeside(file);
    const bool written = WriteAll(fd, text);
    const bool closed = ::close(fd) == 0;
    std::error_code error;
    if (written && closed) std::filesystem::rename(temporary, file, error);
    if (!written || !closed || error) {
        std::filesystem::remove(temporary, error);
        throw InvalidOperationError("cannot write " + file.string());
    }
}

}  // namespace engine::serialize
