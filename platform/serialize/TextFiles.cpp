/*
 * Reads files whole and replaces them through a temporary neighbour that is renamed over the
 * target. Failed reads become format errors that carry the system's reason where one is known, and
 * failed writes become invalid operation errors. The two probes answer without reading any
 * content.
 */
#include "platform/serialize/TextFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Errors.h"
#include "platform/serialize/FormatErrors.h"

namespace engine::serialize {

namespace {

// The reason the last failed open gave.
std::string OpenError() { return std::error_code(errno, std::generic_category()).message(); }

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
    std::filesystem::path temporary = file;
    // Appending keeps the temporary in the target's directory, so the rename stays on one file
    // system and can replace the old file in one step.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes the buffer, so a full disk shows in the stream's state before the
        // rename.
        out.close();
        if (!out) throw InvalidOperationError("cannot write " + file.string());
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // This overwrites `error`, which is fine because the exception names just the file.
        std::filesystem::remove(temporary, error);
        throw InvalidOperationError("cannot write " + file.string());
    }
}

}  // namespace engine::serialize
