/*
 * Keeps one process-wide culture behind a mutex. It is read from the environment on the first Get,
 * or on the next one after Set was given null, and callers get a shared pointer, so a culture they
 * hold outlives its replacement.
 */
#include "platform/culture/CurrentCulture.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::shared_ptr<const Culture> current;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::shared_ptr<const Culture> CultureOrInvariant(std::string_view name) {
    auto culture = Culture::Create(name);
    return culture ? culture : Culture::Invariant();
}

}  // namespace

std::shared_ptr<const Culture> CurrentCulture::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as not set.
        if (!value || !*value) continue;
        if (auto culture = Culture::Create(value)) return culture;
        Log::Warning(std::string("Unknown culture \"") + value + "\" in " + variable + "; using the invariant culture");
        // An unknown LC_ALL doesn't fall through to LANG.
        break;
    }
    return Culture::Invariant();
}

std::shared_ptr<const Culture> CurrentCulture::Get() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    // Runs under the lock, which is not recursive, so nothing called from here may use Get or Set.
    if (!registry.current) registry.current = FromEnvironment();
    return registry.current;
}

void CurrentCulture::Set(std::shared_ptr<const Culture> culture) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.current = std::move(culture);
}

// The previous culture is saved before the new one is set. Guards have to end in reverse order of
// their creation to restore correctly.
ScopedCulture::ScopedCulture(std::shared_ptr<const Culture> culture) : previous_(CurrentCulture::Get()) {
    CurrentCulture::Set(std::move(culture));
}

ScopedCulture::ScopedCulture(std::string_view name) : ScopedCulture(CultureOrInvariant(name)) {}

ScopedCulture::~ScopedCulture() { CurrentCulture::Set(std::move(previous_)); }

}  // namespace engine
