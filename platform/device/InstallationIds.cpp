/*
 * Gives each preference key a lasting random identifier. Get accepts the stored text if IsUuid
 * does, and otherwise replaces it with the result of NewUuid and saves that before returning.
 */
#include "platform/device/InstallationIds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <random>

#include "platform/prefs/Prefs.h"

namespace engine {

std::string InstallationIds::Get(std::string_view key) {
    std::string id = Prefs::GetString(key);
    if (IsUuid(id)) return id;
    id = NewUuid();
    Prefs::SetString(key, id);
    Prefs::Flush();
    return id;
}

// Seeded from the system's entropy source: two installations must not share an identifier,
// so the engine's seeded generator is no use here.
std::string InstallationIds::NewUuid() {
    std::random_device entropy;
    std::array<unsigned char, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const unsigned word = entropy();
        // Each 32-bit word fills four bytes, lowest byte first.
        for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<unsigned char>(word >> (8 * j));
    }
    // The high half of the byte is fixed and the low half stays random: 0xA7 becomes 0x47.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes land at text positions 8, 13, 18 and 23, where IsUuid looks
        // for them.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

// Checks the shape alone, so upper-case digits and other UUID versions pass too.
bool InstallationIds::IsUuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace engine
