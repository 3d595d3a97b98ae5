#pragma once
// The preference store: one 32-bit integer, 32-bit float or string per key. Writes are
// visible at once and become durable at Flush, all in one go; a failed flush keeps its
// changes pending for the next one. Saving that stops working is logged once at error
// severity (or by the backend when it opens), and once more when it works again. Reading a key as another kind than it
// holds gives the caller's default. Used from the main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsBackend.h"

namespace engine {

class PreferenceStore {
public:
    // Starts with everything the backend holds.
    explicit PreferenceStore(std::unique_ptr<PrefsBackend> backend);

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    bool HasKey(std::string_view key) const;
    std::optional<PrefKind> KindOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // True when everything written so far is durable.
    bool Flush();
    bool HasPendingChanges() const { return !pending_.Empty(); }
    // Why the last flush failed (or why the backend could not save when it opened); empty
    // while saving works.
    const std::string& SaveProblem() const { return problem_; }

private:
    void Write(std::string_view key, PrefValue value);
    template <typename T> const T* Find(std::string_view key) const;

    std::unique_ptr<PrefsBackend> backend_;
    PrefEntries values_;
    PrefChanges pending_;
    std::string problem_;
};

}  // namespace engine
