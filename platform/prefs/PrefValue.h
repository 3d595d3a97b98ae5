#pragma once
// What the preference store holds under a key: one 32-bit integer, 32-bit float or string.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

enum class PrefKind { Int, Float, String };

using PrefValue = std::variant<std::int32_t, float, std::string>;

inline PrefKind KindOf(const PrefValue& value) { return static_cast<PrefKind>(value.index()); }

// Lets the maps below be searched with a string_view without building a string.
struct PrefKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using PrefEntries = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;

// Writes not yet made durable: optionally "delete everything" first, then per key the
// new value, or none for a deleted key.
struct PrefChanges {
    bool clearAll = false;
    std::map<std::string, std::optional<PrefValue>, std::less<>> entries;

    bool Empty() const { return !clearAll && entries.empty(); }
    std::size_t Count() const { return entries.size() + (clearAll ? 1 : 0); }
};

}  // namespace engine
