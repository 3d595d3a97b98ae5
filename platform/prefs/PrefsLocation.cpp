/*
 * Tries the candidate folders in order and stops at the first usable one, consulting only the
 * environment and the user database. Nothing is created here.
 */
#include "platform/prefs/PrefsLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

std::optional<std::filesystem::path> Variable(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset; an empty HOME would otherwise give the relative
    // path .local/share/dropstep.
    if (!value || !*value) return std::nullopt;
    return std::filesystem::path(value);
}

std::optional<std::filesystem::path> HomeDirectory() {
    if (auto home = Variable("HOME")) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir)
        return std::filesystem::path(user->pw_dir);
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> DataDirectory(const std::optional<std::filesystem::path>& dataDirOverride) {
    // Used as given, without a subfolder: "/tmp/a" leads to /tmp/a/prefs.sqlite, while the same
    // XDG_DATA_HOME leads to /tmp/a/dropstep/prefs.sqlite.
    if (dataDirOverride && !dataDirOverride->empty()) return dataDirOverride;
    if (auto dir = Variable(DataDirVariable)) return dir;
    // The XDG rules ignore a relative data home.
    if (auto xdg = Variable("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "dropstep";
    if (auto home = HomeDirectory()) return *home / ".local" / "share" / "dropstep";
    return std::nullopt;
}

std::optional<std::filesystem::path> DefaultPrefsPath(const std::optional<std::filesystem::path>& dataDirOverride) {
    auto dir = DataDirectory(dataDirOverride);
    if (!dir) return std::nullopt;
    return *dir / PrefsFileName;
}

}  // namespace engine
