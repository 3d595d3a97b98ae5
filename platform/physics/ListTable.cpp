/*
 * Maps keys to item lists by open addressing. Slots hold just an index into lists_, so growing or
 * shifting them leaves the lists in place, and erased keys hand their list index to freeLists_ for
 * the next new key.
 */
#include "platform/physics/internal/ListTable.h"

#include "platform/core/Invariant.h"

namespace engine {

std::vector<ListTable::Item>& ListTable::Get(Key key) {
    // Grows before probing, because growing moves the slots. With 64 slots, the 33rd key would
    // need 66, so the table doubles.
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    Slot& slot = slots_[Probe(key)];
    if (slot.list != kEmpty) return lists_[slot.list];
    if (freeLists_.empty()) {
        slot.list = static_cast<std::uint32_t>(lists_.size());
        // This may reallocate lists_, so a reference from an earlier Get must not be kept across
        // it.
        lists_.emplace_back();
    } else {
        slot.list = freeLists_.back();
        freeLists_.pop_back();
    }
    slot.key = key;
    ++size_;
    return lists_[slot.list];
}

void ListTable::Erase(Key key) {
    if (size_ == 0) return;
    std::size_t hole = Probe(key);
    if (slots_[hole].list == kEmpty) return;
    DROPSTEP_INVARIANT(lists_[slots_[hole].list].empty(), "a key leaves the table once its list is empty");
    freeLists_.push_back(slots_[hole].list);
    slots_[hole].list = kEmpty;
    --size_;
    // Backward-shift deletion: move later entries of the run into the hole when their home
    // does not lie between the hole and them.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = (hole + 1) & mask; slots_[i].list != kEmpty; i = (i + 1) & mask) {
        const std::size_t home = Home(slots_[i].key);
        // The second form handles a run that wraps past the end. With hole 5 and i 7, a home of 6
        // stays, while a home of 5 moves back, or probing would stop at the hole before reaching
        // it.
        const bool homeBetween = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
        if (homeBetween) continue;
        slots_[hole] = slots_[i];
        slots_[i].list = kEmpty;
        hole = i;
    }
}

void ListTable::Grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    for (const Slot& slot : old)
        if (slot.list != kEmpty) slots_[Probe(slot.key)] = slot;
}

}  // namespace engine
