/*
 * Writes through CustomPrefs with flushing on and reads the store directly, so a key names the
 * same value in both classes.
 */
#include "services/config/DeviceStorage.h"

#include "platform/prefs/Prefs.h"
#include "services/config/CustomPrefs.h"

namespace Corvane {

void DeviceStorage::SetString(std::string_view key, std::string_view value) {
    CustomPrefs::SetString(key, value, true);
}

std::string DeviceStorage::GetString(std::string_view key, std::string_view defaultValue) {
    return engine::Prefs::GetString(key, defaultValue);
}

}  // namespace Corvane
