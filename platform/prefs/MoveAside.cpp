/*
 * Renames a file to the first free aside name, then takes along the companion files whose names
 * extend its own. Only the first rename decides the result; the companions are moved as far as
 * possible, without reporting errors.
 */
#include "platform/prefs/MoveAside.h"

#include <system_error>

namespace engine {
namespace {

std::filesystem::path AsidePath(const std::filesystem::path& path) {
    for (int n = 1;; ++n) {
        std::filesystem::path aside = path;
        aside += ".corrupt-" + std::to_string(n);
        std::error_code ignored;
        if (!std::filesystem::exists(aside, ignored)) return aside;
    }
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string& error) {
    const std::filesystem::path aside = AsidePath(path);
    std::error_code code;
    std::filesystem::rename(path, aside, code);
    if (code) {
        error = code.message();
        return std::nullopt;
    }
    // SQLite finds these files by the database's name, so they follow the new one: "p-wal" becomes
    // "p.corrupt-1-wal".
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path from = path;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        if (std::filesystem::exists(from, code)) std::filesystem::rename(from, to, code);
    }
    return aside;
}

}  // namespace engine
