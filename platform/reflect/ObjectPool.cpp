#include "platform/reflect/ObjectPool.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define DROPSTEP_POISON(slot, size) ASAN_POISON_MEMORY_REGION(slot, size)
#define DROPSTEP_UNPOISON(slot, size) ASAN_UNPOISON_MEMORY_REGION(slot, size)
#else
#define DROPSTEP_POISON(slot, size) ((void)(slot), (void)(size))
#define DROPSTEP_UNPOISON(slot, size) ((void)(slot), (void)(size))
#endif

namespace engine::pool {

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
// Chunks begin on a cache line, so an object whose slot is a multiple of it starts on one in
// every slot, and its first fields share a line however the objects fall.
constexpr std::size_t kCacheLine = 64;
// A pool's first chunks are small, so a type with few objects holds little memory; later
// ones are a huge page each, so a pass over many objects does not miss the address cache
// at every page.
constexpr std::size_t kSmallChunkBytes = 64 * 1024;
constexpr std::size_t kSmallChunks = 4;
constexpr std::size_t kHugeChunkBytes = 2 * 1024 * 1024;

struct FreeChunk {
    std::align_val_t alignment{kGrain};
    void operator()(std::byte* chunk) const { ::operator delete(chunk, alignment); }
};

// A run of slots and a bit for each, set while the slot is free.
struct Chunk {
    std::unique_ptr<std::byte, FreeChunk> base;
    std::vector<std::uint64_t> free;
    std::size_t freeSlots = 0;
    std::size_t firstWord = 0;  // no word before it has a free slot
};

}  // namespace

// Every slot taken is the free one of lowest address, so objects made one after another lie
// in order even after earlier ones were freed in any order, and a pass over them reads memory
// forwards.
class SlotPool {
public:
    explicit SlotPool(std::size_t size) : size_((size + kGrain - 1) / kGrain * kGrain) {}

    void* Take() {
        const std::lock_guard lock(mutex_);
        while (firstChunk_ < chunks_.size() && chunks_[firstChunk_].freeSlots == 0) ++firstChunk_;
        if (firstChunk_ == chunks_.size()) NewChunk();
        std::byte* slot = TakeIn(chunks_[firstChunk_]);
        ++taken_;
        ++takes_;
        DROPSTEP_UNPOISON(slot, size_);
        return slot;
    }

    void Give(void* block) noexcept {
        auto* slot = static_cast<std::byte*>(block);
        DROPSTEP_POISON(slot, size_);
        const std::lock_guard lock(mutex_);
        // The chunk whose base is the last at or below the slot.
        const auto after = std::upper_bound(chunks_.begin(), chunks_.end(), slot,
                                            [](const std::byte* s, const Chunk& c) { return s < c.base.get(); });
        Chunk& chunk = *(after - 1);
        const std::size_t index = static_cast<std::size_t>(slot - chunk.base.get()) / size_;
        chunk.free[index / 64] |= std::uint64_t{1} << (index % 64);
        ++chunk.freeSlots;
        chunk.firstWord = std::min(chunk.firstWord, index / 64);
        firstChunk_ = std::min(firstChunk_, static_cast<std::size_t>(after - 1 - chunks_.begin()));
        --taken_;
    }

    Usage Use() {
        const std::lock_guard lock(mutex_);
        return {takes_, taken_ * size_};
    }

private:
    std::byte* TakeIn(Chunk& chunk) {
        while (chunk.free[chunk.firstWord] == 0) ++chunk.firstWord;
        std::uint64_t& word = chunk.free[chunk.firstWord];
        const auto bit = static_cast<std::size_t>(std::countr_zero(word));
        word &= word - 1;
        --chunk.freeSlots;
        return chunk.base.get() + (chunk.firstWord * 64 + bit) * size_;
    }

    // Chunks are kept in address order, so the lowest free slot is in the first chunk that
    // has one.
    void NewChunk() {
        const std::size_t bytes = std::max(chunks_.size() < kSmallChunks ? kSmallChunkBytes : kHugeChunkBytes, size_);
        const bool huge = bytes >= kHugeChunkBytes;
        const std::align_val_t alignment{huge ? kHugeChunkBytes : kCacheLine};
        Chunk chunk;
        chunk.base = {static_cast<std::byte*>(::operator new(bytes, alignment)), FreeChunk{alignment}};
        if (huge) madvise(chunk.base.get(), bytes, MADV_HUGEPAGE);
        const std::size_t slots = bytes / size_;
        chunk.free.assign((slots + 63) / 64, ~std::uint64_t{0});
        if (slots % 64 != 0) chunk.free.back() = (std::uint64_t{1} << (slots % 64)) - 1;
        chunk.freeSlots = slots;
        DROPSTEP_POISON(chunk.base.get(), bytes);
        const auto place = std::upper_bound(chunks_.begin(), chunks_.end(), chunk.base.get(),
                                            [](const std::byte* b, const Chunk& c) { return b < c.base.get(); });
        const auto inserted = chunks_.insert(place, std::move(chunk));
        firstChunk_ = static_cast<std::size_t>(inserted - chunks_.begin());
    }

    const std::size_t size_;
    std::mutex mutex_;
    std::vector<Chunk> chunks_;
    std::size_t firstChunk_ = 0;  // no chunk before it has a free slot
    std::size_t taken_ = 0;       // slots now taken
    std::size_t takes_ = 0;       // ever
};

namespace {

struct Pools {
    std::mutex mutex;
    std::deque<SlotPool> pools;  // a deque: a pool stays where it was made
};

// Never destroyed (see NewPool).
Pools& AllPools() {
    alignas(Pools) static std::byte storage[sizeof(Pools)];
    static Pools* const pools = new (storage) Pools();
    return *pools;
}

}  // namespace

SlotPool& NewPool(std::size_t size) {
    Pools& all = AllPools();
    const std::lock_guard lock(all.mutex);
    return all.pools.emplace_back(size);
}

void* Take(SlotPool& pool) { return pool.Take(); }

void Give(SlotPool& pool, void* slot) noexcept { pool.Give(slot); }

Usage TotalUse() {
    Pools& all = AllPools();
    const std::lock_guard lock(all.mutex);
    Usage total;
    for (SlotPool& pool : all.pools) {
        const Usage use = pool.Use();
        total.takes += use.takes;
        total.bytes += use.bytes;
    }
    return total;
}

}  // namespace engine::pool
