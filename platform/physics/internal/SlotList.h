#pragma once
// An ordered list of slot numbers where joining, leaving and testing membership each cost
// constant time. The list keeps, by slot, each member's place in it: a member that leaves
// leaves a hole there, and the holes are closed (members keeping their order) once they
// outnumber the members, so a walk sees the members in the order they joined and never costs
// more than about twice their number. The physics keeps the colliders to refresh and the
// bodies to integrate this way, so that removing one of many costs no search.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class SlotList {
public:
    using Slot = std::uint32_t;

    bool Contains(Slot slot) const { return slot < places_.size() && places_[slot] != kAbsent; }
    bool Empty() const { return items_.size() == holes_; }
    // Joins at the end; a member stays where it is.
    void Add(Slot slot);
    // Leaves; a slot that is not a member is left alone.
    void Remove(Slot slot);
    // The member `from` is numbered `to` from now on, in the same place (`to` must not be a
    // member). Nothing happens if `from` is not a member.
    void Renumber(Slot from, Slot to);
    // Every member leaves.
    void Clear();
    // Visits the members in order; `visit` must not change the list.
    template <class Visit> void ForEach(Visit&& visit) const {
        for (const Slot slot : items_)
            if (slot != kHole) visit(slot);
    }

private:
    static constexpr Slot kHole = UINT32_MAX;
    static constexpr std::uint32_t kAbsent = UINT32_MAX;
    void CloseHoles();

    std::vector<Slot> items_;            // the members in order, with holes
    std::vector<std::uint32_t> places_;  // by slot: the place in `items_`, or kAbsent
    std::size_t holes_ = 0;
};

}  // namespace engine
