#pragma once
// An engine object's handle: the index of its entry in the engine's table of live objects and
// the generation that entry had while the object lived. An entry's generation moves on when
// its object is destroyed, so from then on every handle to it reads as dead, and telling so
// reads the table alone, never the object. An entry is used again for a later object (of a
// new generation). Objects made one after another take entries in order, the lowest free one
// first, so a pass over their handles reads the table forwards.
#include <atomic>
#include <cstdint>

namespace engine {

class ObjectHandle {
public:
    // No object: reads as dead.
    ObjectHandle() = default;

    bool IsLive() const;
    friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;

private:
    friend class EngineObject;
    ObjectHandle(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

namespace handles {

// The table is a fixed array of chunks made as they are first needed, so an entry never
// moves and a reader on any thread needs no lock.
inline constexpr unsigned kChunkBits = 14;
inline constexpr std::uint32_t kChunkEntries = std::uint32_t{1} << kChunkBits;
inline constexpr std::uint32_t kChunks = 4096;

using Entry = std::atomic<std::uint32_t>;

// Each chunk's entries, or none before it is needed. Entry 0 is never handed out and its
// generation is never 0, so the empty handle reads as dead.
extern std::atomic<Entry*> chunks[kChunks];

inline Entry& EntryAt(std::uint32_t index) {
    // Whoever holds a handle learnt it after its chunk was made, so a relaxed load finds it.
    return chunks[index >> kChunkBits].load(std::memory_order_relaxed)[index & (kChunkEntries - 1)];
}

// A free entry for a new object, the lowest one; its generation is current from now on.
std::uint32_t Take();
// The object is destroyed: its handles read as dead, while the entry stays its own.
void Retire(std::uint32_t index);
// The object is gone: the entry is free for the next one. Retires it first if still live.
void Give(std::uint32_t index, bool retired);

}  // namespace handles

inline bool ObjectHandle::IsLive() const {
    return handles::EntryAt(index_).load(std::memory_order_relaxed) == generation_;
}

}  // namespace engine
