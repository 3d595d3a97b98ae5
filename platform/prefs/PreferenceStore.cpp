/*
 * Reads are answered from values_, which is loaded from the backend once, at construction. Writes
 * and deletions change values_ at once and record the latest outcome per key in pending_. Flush
 * hands pending_ to the backend as one batch and empties it only on success, so a failed batch is
 * retried by the next Flush together with any newer changes.
 */
#include "platform/prefs/PreferenceStore.h"

#include <utility>

#include "platform/core/Log.h"

namespace engine {

// The backend must not be null, and backend_ must be declared before the two members initialised
// through it.
PreferenceStore::PreferenceStore(std::unique_ptr<PrefsBackend> backend)
    : backend_(std::move(backend)), values_(backend_->Load()), problem_(backend_->Problem()) {}

// Null for a missing key and also for a value of another type. Nothing is converted, so GetFloat
// on a stored integer 3 returns the default.
template <typename T> const T* PreferenceStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

// The pending entry takes a copy so that the value can be moved into values_ afterwards.
void PreferenceStore::Write(std::string_view key, PrefValue value) {
    if (const auto it = pending_.entries.find(key); it != pending_.entries.end())
        it->second = value;
    else
        pending_.entries.emplace(std::string(key), value);
    if (const auto it = values_.find(key); it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { Write(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) { Write(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<PrefKind> PreferenceStore::KindOf(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // Qualified because the member function hides the free function of the same name.
    return engine::KindOf(it->second);
}

// The deletion is recorded as an entry without a value, even if values_ lacks the key.
void PreferenceStore::DeleteKey(std::string_view key) {
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
    if (const auto it = pending_.entries.find(key); it != pending_.entries.end())
        it->second.reset();
    else
        pending_.entries.emplace(std::string(key), std::nullopt);
}

// Earlier pending entries are dropped because the clear covers them. Setting a, deleting all and
// setting b leaves clearAll plus b, a Count of 2.
void PreferenceStore::DeleteAll() {
    values_.clear();
    pending_.entries.clear();
    pending_.clearAll = true;
}

bool PreferenceStore::Flush() {
    if (pending_.Empty()) return true;
    std::string error;
    if (!backend_->Commit(pending_, error)) {
        // A problem already noted keeps repeated failures from logging again.
        if (problem_.empty())
            Log::Error("Saving preferences failed (" + error + "); " + std::to_string(pending_.Count()) +
                       " change(s) stay pending for the next flush");
        problem_ = std::move(error);
        return false;
    }
    // Must run before the resets below, as it reads both problem_ and the pending count.
    if (!problem_.empty())
        Log::Info("Saving preferences works again; " + std::to_string(pending_.Count()) + " pending change(s) saved");
    problem_.clear();
    pending_ = PrefChanges{};
    return true;
}

}  // namespace engine
