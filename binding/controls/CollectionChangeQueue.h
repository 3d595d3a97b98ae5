#pragma once
// The first-in first-out queue of collection changes an items control has not applied yet.
// Any number of threads may push while the main thread takes: a mutex guards the entries, so
// changes keep the order in which their pushes completed and none is lost or torn.
#include <deque>
#include <mutex>
#include <optional>

#include "binding/controls/NotifyCollectionChangedEventArgs.h"

namespace Tether::Controls {

class CollectionChangeQueue {
public:
    void Push(NotifyCollectionChangedEventArgs change) {
        const std::lock_guard lock(mutex_);
        entries_.push_back(std::move(change));
    }
    // The oldest entry, or none once the queue is empty.
    std::optional<NotifyCollectionChangedEventArgs> TryPop() {
        const std::lock_guard lock(mutex_);
        if (entries_.empty()) return std::nullopt;
        std::optional<NotifyCollectionChangedEventArgs> change(std::move(entries_.front()));
        entries_.pop_front();
        return change;
    }
    bool Empty() const {
        const std::lock_guard lock(mutex_);
        return entries_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::deque<NotifyCollectionChangedEventArgs> entries_;
};

}  // namespace Tether::Controls
