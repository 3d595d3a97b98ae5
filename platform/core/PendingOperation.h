#pragma once
// An operation that finishes in a later frame (a scene load, an HTTP request, ...).
#include "platform/reflect/Event.h"

namespace engine {

class PendingOperation {
public:
    virtual ~PendingOperation() = default;

    bool IsDone() const { return done_; }
    float Progress() const { return done_ ? 1.0f : progress_; }
    // Raised once, when the operation is done.
    Event<PendingOperation&> Completed;

    void SetProgress(float progress) { progress_ = progress; }
    void Complete() {
        if (done_) return;
        done_ = true;
        Completed.Raise(*this);
    }

private:
    bool done_ = false;
    float progress_ = 0;
};

}  // namespace engine
