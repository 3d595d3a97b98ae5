#pragma once
// The engine's preference store registry: the one store every part of the program uses.
// An in-memory store serves until the program opens its database (OpenDefault). The
// program flushes at quit. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceStore.h"

namespace engine {

class Prefs {
public:
    static PreferenceStore& Store();
    // Installs a store and gives back the previous one; null installs a new in-memory store.
    static std::shared_ptr<PreferenceStore> Install(std::shared_ptr<PreferenceStore> store);
    // Opens and installs the SQLite store at DefaultPrefsPath(dataDirOverride). Without a
    // known location the error is logged, the in-memory store stays, and the result is empty.
    static std::optional<std::filesystem::path> OpenDefault(
        const std::optional<std::filesystem::path>& dataDirOverride = std::nullopt);
    static void OpenFile(const std::filesystem::path& path);

    static void SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Flush() { return Store().Flush(); }
};

// Installs a store (a fresh in-memory one by default) for the guard's lifetime, then
// puts the previous one back.
class ScopedPrefs {
public:
    ScopedPrefs();
    explicit ScopedPrefs(std::shared_ptr<PreferenceStore> store);
    ~ScopedPrefs();
    ScopedPrefs(const ScopedPrefs&) = delete;
    ScopedPrefs& operator=(const ScopedPrefs&) = delete;

private:
    std::shared_ptr<PreferenceStore> previous_;
};

}  // namespace engine
