#pragma once
// A string-only store over the same preference store, written through CustomPrefs.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>
#include <string_view>

namespace Corvane {

class DeviceStorage {
public:
    // Writes and flushes.
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
};

}  // namespace Corvane
