/*
 * Gathers facts about a Linux machine from build macros, system files, environment variables, SDL
 * and the engine's own services. Nothing is cached: each call reads its source again. Sources that
 * can fail have a fallback, such as a plain default, an empty part left out or a zero, so callers
 * get a usable value rather than an error.
 */
#include "platform/device/DeviceFacts.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/Application.h"
#include "platform/time/TimeServices.h"
#include "platform/ui/Canvas.h"

namespace engine::device_facts {

namespace {

// A file that cannot be opened leaves the line empty, which MachineModel takes as its cue to fall
// back.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

// PRETTY_NAME of /etc/os-release, without its quotes.
std::string Distribution() {
    std::ifstream in("/etc/os-release");
    for (std::string line; std::getline(in, line);) {
        constexpr std::string_view key = "PRETTY_NAME=";
        if (!line.starts_with(key)) continue;
        std::string value = line.substr(key.size());
        // The size check keeps a value made of a single quote character from counting as both
        // opening and closing quote.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

utsname Kernel() {
    utsname names{};
    if (uname(&names) != 0) names = utsname{};
    return names;
}

// The nearest folder of the data folder's path that exists, so a data folder not made yet
// still tells which file system it will live on.
std::filesystem::path ExistingDataFolder() {
    std::filesystem::path folder = std::filesystem::absolute(Application::DataFolder());
    std::error_code error;
    // The root is its own parent, so that comparison ends the climb. If /home/a exists but
    // /home/a/game/data does not, the result is /home/a.
    while (!std::filesystem::exists(folder, error) && folder.has_parent_path() && folder != folder.parent_path())
        folder = folder.parent_path();
    return folder;
}

std::filesystem::space_info DataSpace() {
    std::error_code error;
    const auto space = std::filesystem::space(ExistingDataFolder(), error);
    // On failure std::filesystem::space fills its fields with the largest value, which would turn
    // into -1 as a signed number; zeros are reported instead.
    return error ? std::filesystem::space_info{0, 0, 0} : space;
}

}  // namespace

std::string PackageName() { return DROPSTEP_PACKAGE_NAME; }
std::string VersionCode() { return DROPSTEP_VERSION_CODE; }
std::string VersionName() { return DROPSTEP_VERSION_NAME; }

std::string OsVersion() {
    const utsname kernel = Kernel();
    const std::string system = std::string(kernel.sysname) + " " + kernel.release;
    const std::string distribution = Distribution();
    return distribution.empty() ? system : distribution + ", " + system;
}

std::string MachineModel() {
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    return product.empty() ? std::string(Kernel().machine) : product;
}

std::string Locale() {
    // Follows the usual precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. Empty
    // variables count as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string locale = value;
        locale = locale.substr(0, locale.find_first_of(".@"));  // "en_GB.UTF-8@euro" -> "en_GB"
        // A value with nothing before the dot or the at sign, such as ".UTF-8", also falls back to
        // "C".
        return locale.empty() ? "C" : locale;
    }
    return "C";
}

std::string TimeZoneId() { return TimeServices::LocalZone()->Id(); }

// Uses the system clock and the C library's time zone, whereas TimeZoneId asks the engine for its
// local zone.
std::string TimeZoneAbbreviation() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = {};
    // strftime returns 0 when the name is empty or does not fit the buffer, and then "UTC" is
    // given.
    return std::strftime(text, sizeof text, "%Z", &local) ? text : "UTC";
}

std::int64_t ScreenWidth() { return static_cast<std::int64_t>(Canvas::ScreenSize().x); }
std::int64_t ScreenHeight() { return static_cast<std::int64_t>(Canvas::ScreenSize().y); }

// Dots per inch of the window's display over the 160 of a baseline phone screen; without a
// window, the baseline.
std::string ScreenDensity() {
    float dpi = 160;
    // The failure branch sets the baseline again in case the call changed it. At 96 dots per inch
    // the result is "0.6", at 320 it is "2.0".
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) dpi = 160;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", dpi / 160.0f);
    return text;
}

// hardware_concurrency may return 0 when the count is unknown, so at least one core is reported.
std::int64_t CpuCores() { return std::max(1u, std::thread::hardware_concurrency()); }
std::int64_t StorageSize() { return static_cast<std::int64_t>(DataSpace().capacity); }
// Reports the space an ordinary process may use, which can be less than all free space.
std::int64_t AvailableStorage() { return static_cast<std::int64_t>(DataSpace().available); }

}  // namespace engine::device_facts
