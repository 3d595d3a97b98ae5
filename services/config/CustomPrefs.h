#pragma once
// The service template's typed layer over the preference store: booleans as the integers
// 1 and 0, date-times as the decimal text of their 64-bit binary form, fixed defaults for
// absent keys, and a flush after every write unless the caller asks not to.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/time/DateTime.h"

namespace Corvane {

// Enumerations stored as their underlying integer, which must fit in 32 bits.
template <typename E>
concept StorableEnum = std::is_enum_v<E> && sizeof(std::underlying_type_t<E>) <= sizeof(std::int32_t);

class CustomPrefs final {
public:
    static constexpr std::int32_t DEFAULT_INT_VALUE = 0;
    static constexpr float DEFAULT_FLOAT_VALUE = 0.0f;
    static constexpr std::int32_t TRUE_INT_VALUE = 1;
    static constexpr std::int32_t FALSE_INT_VALUE = 0;
    static const std::string DefaultStringValue;

    CustomPrefs() = default;

    static void SetBool(std::string_view key, bool value, bool saveImmediately = true);
    static void SetFloat(std::string_view key, float value, bool saveImmediately = true);
    static void SetInt(std::string_view key, std::int32_t value, bool saveImmediately = true);
    static void SetDateTime(std::string_view key, engine::DateTime value, bool saveImmediately = true);
    static void SetString(std::string_view key, std::string_view value, bool saveImmediately = true);
    template <StorableEnum E> static void SetEnumValue(std::string_view key, E value, bool saveImmediately = true) {
        SetInt(key, static_cast<std::int32_t>(value), saveImmediately);
    }

    // A key holding -1 reads as absent; 1 is true, any other integer false.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static float GetFloat(std::string_view key);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::int32_t GetInt(std::string_view key);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
    // The default for an absent or empty text. Throws engine::FormatError when the text is
    // not a 64-bit decimal integer, engine::ArgumentError when its date-time falls outside
    // the representable range.
    static engine::DateTime GetDateTime(std::string_view key, engine::DateTime defaultValue);
    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    template <StorableEnum E> static E GetEnumValue(std::string_view key, E defaultValue) {
        return static_cast<E>(GetInt(key, static_cast<std::int32_t>(defaultValue)));
    }

    static bool HasKey(std::string_view key);
    // Both always flush.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace Corvane
