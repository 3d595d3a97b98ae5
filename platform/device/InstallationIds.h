#pragma once
// Identifiers made once per installation: a random UUID (version 4) kept in the preference
// store under its key and flushed at once, so it stays the same across runs.
#include <string>
#include <string_view>

namespace engine {

class InstallationIds {
public:
    static constexpr std::string_view AdvertisingKey = "DeviceAdvertisingId";
    static constexpr std::string_view AttributionKey = "DeviceAttributionId";

    // The identifier stored under `key`, made and stored first when there is none (or the
    // stored text is not a UUID).
    static std::string Get(std::string_view key);
    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" with lower-case hexadecimal digits.
    static std::string NewUuid();
    static bool IsUuid(std::string_view text);
};

}  // namespace engine
