/*
 * Applies each batch to a map in memory: the clear runs first so that the batch's own values
 * survive it.
 */
#include "platform/prefs/MemoryPrefsBackend.h"

namespace engine {

bool MemoryPrefsBackend::Commit(const PrefChanges& changes, std::string&) {
    if (changes.clearAll) committed_.clear();
    for (const auto& [key, value] : changes.entries) {
        if (value)
            committed_.insert_or_assign(key, *value);
        else
            committed_.erase(key);
    }
    return true;
}

}  // namespace engine
