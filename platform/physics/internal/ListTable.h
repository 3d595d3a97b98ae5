#pragma once
// An open-addressing hash table from 64-bit keys to lists of items, so that finding a key
// touches one slot in the common case and costs no division. Lists of keys that go away are
// kept for reuse, so a table in steady use allocates nothing. The spatial grid keeps the items
// of each occupied cell in one (keyed by the cell's packed coordinates), the physics the
// colliders of each scene object.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class ListTable {
public:
    using Key = std::uint64_t;
    using Item = std::uint32_t;

    // The items of a key; none for a key not in the table. Inline: most lookups miss or hit
    // at once, so the call would cost as much as the lookup.
    const std::vector<Item>* Find(Key key) const {
        if (size_ == 0) return nullptr;
        const Slot& slot = slots_[Probe(key)];
        return slot.list == kEmpty ? nullptr : &lists_[slot.list];
    }
    // The items of a key, created empty if it had none.
    std::vector<Item>& Get(Key key);
    // Forgets a key (its list must be empty).
    void Erase(Key key);
    std::size_t Size() const { return size_; }
    std::size_t Capacity() const { return slots_.size(); }  // what a walk over the table visits

    template <class Visit> void ForEachKey(Visit&& visit) const {
        for (const Slot& slot : slots_)
            if (slot.list != kEmpty) visit(slot.key);
    }
    // Every key with its items, in no particular order.
    template <class Visit> void ForEachList(Visit&& visit) const {
        for (const Slot& slot : slots_)
            if (slot.list != kEmpty) visit(slot.key, lists_[slot.list]);
    }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
    struct Slot {
        Key key = 0;
        std::uint32_t list = kEmpty;
    };

    std::size_t Home(Key key) const {
        // Fibonacci hashing spreads keys with few varying bits (cell coordinates, addresses).
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
    }
    // The key's slot, or the empty slot where it would go.
    std::size_t Probe(Key key) const {
        std::size_t i = Home(key);
        while (slots_[i].list != kEmpty && slots_[i].key != key) i = (i + 1) & (slots_.size() - 1);
        return i;
    }
    void Grow();

    std::vector<Slot> slots_;  // a power of two in size, at most half full
    std::vector<std::vector<Item>> lists_;
    std::vector<std::uint32_t> freeLists_;
    std::size_t size_ = 0;
};

}  // namespace engine
