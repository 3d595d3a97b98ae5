#pragma once
// Where the preference store keeps its values between runs.
#include <string>

#include "platform/prefs/PrefValue.h"

namespace engine {

class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    // Everything stored, read once when the store opens.
    virtual PrefEntries Load() = 0;
    // Makes all the changes durable at once. On failure nothing of them is kept, `error`
    // says why, and the result is false.
    virtual bool Commit(const PrefChanges& changes, std::string& error) = 0;
    // Why commits cannot succeed for now, as found when the backend opened; empty when
    // nothing stood in the way.
    virtual std::string Problem() const { return {}; }
};

}  // namespace engine
