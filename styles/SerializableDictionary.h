#pragma once
// A dictionary keyed by text that scene files store as two parallel lists, keys and values.
// Lookups match keys exactly; the first of repeated keys wins.
#include <algorithm>
#include <string>
#include <vector>

namespace Hueset {

template <class V> struct SerializableDictionary {
    std::vector<std::string> keys;
    std::vector<V> values;

    // The value stored under the key, or none (also for a key without a value).
    const V* TryGet(const std::string& key) const {
        const auto it = std::find(keys.begin(), keys.end(), key);
        const auto index = static_cast<std::size_t>(it - keys.begin());
        return it != keys.end() && index < values.size() ? &values[index] : nullptr;
    }
    void Set(const std::string& key, V value) {
        const auto it = std::find(keys.begin(), keys.end(), key);
        const auto index = static_cast<std::size_t>(it - keys.begin());
        if (it != keys.end() && index < values.size()) {
            values[index] = std::move(value);
            return;
        }
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(std::min(index, keys.size())), keys.end());
        values.resize(keys.size());
        keys.push_back(key);
        values.push_back(std::move(value));
    }
    const std::vector<std::string>& Keys() const { return keys; }
    friend bool operator==(const SerializableDictionary&, const SerializableDictionary&) = default;
};

}  // namespace Hueset
