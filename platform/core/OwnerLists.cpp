/*
 * Threads a doubly linked list per owner through one vector indexed by slot, while a map holds
 * each owner's first and last slot. An owner has a map entry only while its list holds a slot.
 */
#include "platform/core/OwnerLists.h"

namespace engine {

void OwnerLists::Add(const Component& owner, std::uint32_t slot) {
    if (links_.size() <= slot) links_.resize(slot + 1);
    // Adding slot 4 and then 2 gives ends {4, 4}, then {4, 2} with 4 linking on to 2.
    const auto [it, first] = ends_.try_emplace(&owner, Ends{slot, slot});
    if (first) {
        // Remove and Take leave old links behind, so a reused slot must be reset.
        links_[slot] = {};
        return;
    }
    Ends& ends = it->second;
    links_[slot] = {ends.last, kEnd};
    links_[ends.last].next = slot;
    ends.last = slot;
}

void OwnerLists::Remove(const Component& owner, std::uint32_t slot) {
    const Links links = links_[slot];
    if (links.previous != kEnd) links_[links.previous].next = links.next;
    if (links.next != kEnd) links_[links.next].previous = links.previous;
    // A middle slot changes neither end, so the map lookup is skipped.
    if (links.previous != kEnd && links.next != kEnd) return;
    // An end of the list moves; the owner's entry goes with its last slot.
    const auto it = ends_.find(&owner);
    if (it == ends_.end()) return;
    Ends& ends = it->second;
    if (links.previous == kEnd) ends.first = links.next;
    if (links.next == kEnd) ends.last = links.previous;
    if (ends.first == kEnd) ends_.erase(it);
}

std::uint32_t OwnerLists::First(const Component& owner) const {
    const auto it = ends_.find(&owner);
    return it == ends_.end() ? kEnd : it->second.first;
}

std::uint32_t OwnerLists::Take(const Component& owner) {
    const auto it = ends_.find(&owner);
    if (it == ends_.end()) return kEnd;
    const std::uint32_t first = it->second.first;
    ends_.erase(it);
    return first;
}

void OwnerLists::Clear() {
    ends_.clear();
    links_.clear();
}

}  // namespace engine
