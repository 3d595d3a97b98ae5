/*
 * Maps typed values onto the kinds used from the preference store: integers, floats and strings.
 * Booleans go through SetInt and GetInt, and date-times through SetString and GetString, so the
 * storage and flush rules sit in the basic accessors. A caller with several writes can pass false
 * for the flush and finish with one Save. No preference is cached here.
 */
#include "services/config/CustomPrefs.h"

#include "platform/core/Errors.h"
#include "platform/culture/CurrentCulture.h"
#include "platform/culture/NumberFormatting.h"
#include "platform/culture/NumberParsing.h"
#include "platform/prefs/Prefs.h"

namespace Corvane {
namespace {

// Marks an integer key as absent when read as a boolean.
constexpr std::int32_t AbsentBool = -1;

void SaveIf(bool saveImmediately) {
    if (saveImmediately) engine::Prefs::Flush();
}

}  // namespace

// Constructed during static initialization, so the one-argument GetString must not run from
// another file's static initializer.
const std::string CustomPrefs::DefaultStringValue;

void CustomPrefs::SetBool(std::string_view key, bool value, bool saveImmediately) {
    SetInt(key, value ? TRUE_INT_VALUE : FALSE_INT_VALUE, saveImmediately);
}

void CustomPrefs::SetFloat(std::string_view key, float value, bool saveImmediately) {
    engine::Prefs::SetFloat(key, value);
    SaveIf(saveImmediately);
}

void CustomPrefs::SetInt(std::string_view key, std::int32_t value, bool saveImmediately) {
    engine::Prefs::SetInt(key, value);
    SaveIf(saveImmediately);
}

void CustomPrefs::SetDateTime(std::string_view key, engine::DateTime value, bool saveImmediately) {
    // The text follows the current culture, as the parsing in GetDateTime does; the two must
    // change together.
    SetString(key, engine::FormatInteger(value.ToBinary(), *engine::CurrentCulture::Get()), saveImmediately);
}

void CustomPrefs::SetString(std::string_view key, std::string_view value, bool saveImmediately) {
    engine::Prefs::SetString(key, value);
    SaveIf(saveImmediately);
}

bool CustomPrefs::GetBool(std::string_view key, bool defaultValue) {
    // The -1 fallback tells an absent key from a stored false with a single read, and SetBool
    // writes only 1 or 0, so it never produces the marker. With a default of true, an absent key
    // gives true, while 0 and 5 both give false.
    const std::int32_t stored = GetInt(key, AbsentBool);
    if (stored == AbsentBool) return defaultValue;
    return stored == TRUE_INT_VALUE;
}

float CustomPrefs::GetFloat(std::string_view key) { return GetFloat(key, DEFAULT_FLOAT_VALUE); }

float CustomPrefs::GetFloat(std::string_view key, float defaultValue) {
    return engine::Prefs::GetFloat(key, defaultValue);
}

std::int32_t CustomPrefs::GetInt(std::string_view key) { return GetInt(key, DEFAULT_INT_VALUE); }

std::int32_t CustomPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return engine::Prefs::GetInt(key, defaultValue);
}

engine::DateTime CustomPrefs::GetDateTime(std::string_view key, engine::DateTime defaultValue) {
    const std::string text = GetString(key, "");
    if (text.empty()) return defaultValue;
    const auto binary = engine::ParseInt64(text, *engine::CurrentCulture::Get());
    // Unreadable text is an error rather than a reason to use the default: "abc" throws, with the
    // key and the text in the message.
    if (!binary)
        throw engine::FormatError("The date-time preference \"" + std::string(key) + "\" holds \"" + text +
                                  "\", which is not a 64-bit integer.");
    return engine::DateTime::FromBinary(*binary);
}

std::string CustomPrefs::GetString(std::string_view key) { return GetString(key, DefaultStringValue); }

std::string CustomPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return engine::Prefs::GetString(key, defaultValue);
}

bool CustomPrefs::HasKey(std::string_view key) { return engine::Prefs::HasKey(key); }

void CustomPrefs::DeleteKey(std::string_view key) {
    engine::Prefs::DeleteKey(key);
    Save();
}

void CustomPrefs::DeleteAll() {
    engine::Prefs::DeleteAll();
    Save();
}

void CustomPrefs::Save() { engine::Prefs::Flush(); }

}  // namespace Corvane
