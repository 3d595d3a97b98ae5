/*
 * Keeps a set of slot numbers in the order they were added, with places_ giving each member's
 * index in items_. Removal leaves a hole, so the order and the other places stand. Holes are
 * squeezed out once they are more than half of the list.
 */
#include "platform/physics/internal/SlotList.h"

#include "platform/core/CloseHoles.h"
#include "platform/core/Invariant.h"

namespace engine {

void SlotList::Add(Slot slot) {
    if (Contains(slot)) return;
    if (slot >= places_.size()) places_.resize(static_cast<std::size_t>(slot) + 1, kAbsent);
    places_[slot] = static_cast<std::uint32_t>(items_.size());
    items_.push_back(slot);
}

void SlotList::Remove(Slot slot) {
    if (!Contains(slot)) return;
    items_[places_[slot]] = kHole;
    places_[slot] = kAbsent;
    ++holes_;
    // With 4 items, the third removal closes the holes, as 3 * 2 > 4.
    if (holes_ * 2 > items_.size()) CloseHoles();
}

void SlotList::Renumber(Slot from, Slot to) {
    if (!Contains(from)) return;
    DROPSTEP_INVARIANT(!Contains(to), "a slot list renumbers a member onto a free number");
    if (to >= places_.size()) places_.resize(static_cast<std::size_t>(to) + 1, kAbsent);
    places_[to] = places_[from];
    places_[from] = kAbsent;
    items_[places_[to]] = to;
}

void SlotList::Clear() {
    // Resets only the members' places, so it must run before items_ is emptied.
    ForEach([&](Slot slot) { places_[slot] = kAbsent; });
    items_.clear();
    holes_ = 0;
}

void SlotList::CloseHoles() {
    engine::CloseHoles(
        items_, 0, [](Slot slot) { return slot == kHole; },
        [this](Slot slot, std::size_t place) { places_[slot] = static_cast<std::uint32_t>(place); });
    holes_ = 0;
}

}  // namespace engine
