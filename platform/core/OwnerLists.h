#pragma once
// Lists of numbered slots per owning component, threaded through the slots themselves: each
// owner's slots in the order they were added, reached from the owner in constant time. The
// routine scheduler and the delayed calls keep one each, so ending what one component owns
// never scans what the others own. Both keep their slots in a vector, reusing freed ones.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

class OwnerLists {
public:
    static constexpr std::uint32_t kEnd = UINT32_MAX;

    // Appends a slot that is in no list to the owner's list.
    void Add(const Component& owner, std::uint32_t slot);
    // Takes a slot out of the owner's list.
    void Remove(const Component& owner, std::uint32_t slot);
    // The owner's first slot, or kEnd; the others follow through Next.
    std::uint32_t First(const Component& owner) const;
    std::uint32_t Next(std::uint32_t slot) const { return links_[slot].next; }
    // Forgets the owner's list and returns its first slot. Its slots stay chained through
    // Next until they are added to a list again, so the caller can still walk them.
    std::uint32_t Take(const Component& owner);
    void Clear();

private:
    struct Links {
        std::uint32_t previous = kEnd;
        std::uint32_t next = kEnd;
    };
    struct Ends {
        std::uint32_t first;
        std::uint32_t last;
    };
    std::unordered_map<const Component*, Ends> ends_;
    std::vector<Links> links_;  // by slot
};

// A free slot of `slots` for reuse, or a new one appended; a slot freed by its user goes
// into `freeSlots`.
template <class T> std::uint32_t ReuseOrAppend(std::vector<T>& slots, std::vector<std::uint32_t>& freeSlots) {
    if (freeSlots.empty()) {
        slots.emplace_back();
        return static_cast<std::uint32_t>(slots.size() - 1);
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
}

}  // namespace engine
