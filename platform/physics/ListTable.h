#pragma once
// The occupied cells of a spatial grid: an open-addressing hash table from a cell's packed
// coordinates to the list of items in it, so that finding a cell touches one slot in the
// common case. Lists of cells that empty are kept for reuse.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class CellTable {
public:
    using Key = std::uint64_t;
    using Item = std::uint32_t;

    // The items of a cell; none for an empty cell.
    const std::vector<Item>* Find(Key key) const;
    // The items of a cell, created empty if it had none.
    std::vector<Item>& Get(Key key);
    // Forgets a cell (its list must be empty).
    void Erase(Key key);
    std::size_t Size() const { return size_; }

    template <class Visit>
    void ForEachKey(Visit&& visit) const {
        for (const Slot& slot : slots_)
            if (slot.list != kEmpty) visit(slot.key);
    }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
    struct Slot {
        Key key = 0;
        std::uint32_t list = kEmpty;
    };

    std::size_t Home(Key key) const;
    std::size_t Probe(Key key) const;  // the key's slot, or the empty slot where it would go
    void Grow();

    std::vector<Slot> slots_;  // a power of two in size, at most half full
    std::vector<std::vector<Item>> lists_;
    std::vector<std::uint32_t> freeLists_;
    std::size_t size_ = 0;
};

}  // namespace engine
