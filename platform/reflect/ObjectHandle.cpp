#include "platform/reflect/ObjectHandle.h"

#include <mutex>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/reflect/internal/LowestFree.h"

namespace engine::handles {

namespace {

// The first chunk is made with the program, so entry 0 (the empty handle's) always exists.
// Its generation is 1 and never moves on; the empty handle's is 0.
constinit Entry firstChunk[kChunkEntries] = {1};

// Which entries are free, the lowest handed out first.
class FreeEntries {
public:
    std::uint32_t Take() {
        const std::lock_guard lock(mutex_);
        if (free_.FreeCount() == 0) AddChunk();
        return static_cast<std::uint32_t>(free_.Take());
    }

    void Give(std::uint32_t index) {
        const std::lock_guard lock(mutex_);
        free_.Give(index);
    }

private:
    void AddChunk() {
        const std::size_t chunk = free_.Size() / kChunkEntries;
        if (chunk == kChunks)
            throw std::length_error("too many engine objects alive at once: at most " +
                                    std::to_string(std::size_t{kChunks} * kChunkEntries));
        if (chunk > 0) {
            // Never freed: a handle may be read until the process ends.
            chunks[chunk].store(new Entry[kChunkEntries](), std::memory_order_release);
        }
        free_.Grow(kChunkEntries);
        if (chunk == 0) free_.Take();  // entry 0 is the empty handle's
    }

    std::mutex mutex_;
    internal::LowestFree free_;
};

// Never destroyed: objects held by statics give their entries back during exit.
FreeEntries& Free() {
    alignas(FreeEntries) static std::byte storage[sizeof(FreeEntries)];
    static FreeEntries* const free = new (storage) FreeEntries();
    return *free;
}

}  // namespace

constinit std::atomic<Entry*> chunks[kChunks] = {firstChunk};

std::uint32_t Take() { return Free().Take(); }

void Retire(std::uint32_t index) {
    Entry& entry = EntryAt(index);
    entry.store(entry.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

void Give(std::uint32_t index, bool retired) {
    if (!retired) Retire(index);
    Free().Give(index);
}

}  // namespace engine::handles
