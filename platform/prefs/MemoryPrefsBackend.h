#pragma once
// A backend that keeps the committed values in memory: a store that lasts as long as
// the program, for tests and for running without a data folder.
#include "platform/prefs/PrefsBackend.h"

namespace engine {

class MemoryPrefsBackend final : public PrefsBackend {
public:
    MemoryPrefsBackend() = default;
    explicit MemoryPrefsBackend(PrefEntries committed) : committed_(std::move(committed)) {}

    PrefEntries Load() override { return committed_; }
    bool Commit(const PrefChanges& changes, std::string& error) override;

    // What has been committed so far.
    const PrefEntries& Committed() const { return committed_; }

private:
    PrefEntries committed_;
};

}  // namespace engine
