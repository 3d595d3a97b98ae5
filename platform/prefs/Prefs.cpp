/*
 * Holds the current store in one function-local static and replaces it only through Install, which
 * opening a file and the scoped guard both use. The values of the outgoing store are not carried
 * over to the new one.
 */
#include "platform/prefs/Prefs.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/prefs/MemoryPrefsBackend.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefsBackend.h"

namespace engine {
namespace {

std::shared_ptr<PreferenceStore> MemoryStore() {
    return std::make_shared<PreferenceStore>(std::make_unique<MemoryPrefsBackend>());
}

// Built on first use, so static initialisers elsewhere can already reach it.
std::shared_ptr<PreferenceStore>& Installed() {
    static std::shared_ptr<PreferenceStore> store = MemoryStore();
    return store;
}

}  // namespace

// The reference lasts only while something owns that store; OpenFile drops the previous one.
PreferenceStore& Prefs::Store() { return *Installed(); }

std::shared_ptr<PreferenceStore> Prefs::Install(std::shared_ptr<PreferenceStore> store) {
    return std::exchange(Installed(), store ? std::move(store) : MemoryStore());
}

std::optional<std::filesystem::path> Prefs::OpenDefault(const std::optional<std::filesystem::path>& dataDirOverride) {
    auto path = DefaultPrefsPath(dataDirOverride);
    if (!path) {
        Log::Error(
            "No data folder for the preferences (no home folder and no data folder given); "
            "they last until the program ends");
        return std::nullopt;
    }
    OpenFile(*path);
    // The path says where the store belongs, not that saving works.
    return path;
}

void Prefs::OpenFile(const std::filesystem::path& path) {
    Install(std::make_shared<PreferenceStore>(SqlitePrefsBackend::Open(path)));
}

ScopedPrefs::ScopedPrefs() : ScopedPrefs(nullptr) {}

ScopedPrefs::ScopedPrefs(std::shared_ptr<PreferenceStore> store) : previous_(Prefs::Install(std::move(store))) {}

// Nested guards must end in reverse order, or an outer store replaces the inner one too early.
ScopedPrefs::~ScopedPrefs() { Prefs::Install(std::move(previous_)); }

}  // namespace engine
