#include "platform/reflect/ObjectPool.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <mutex>
#include <new>
#include <vector>

#include "platform/reflect/internal/LowestFree.h"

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

// Large chunks are mapped from the system on a huge-page boundary and unmapped when given
// back, so their memory leaves the process; small ones come from the allocator.
struct FreeChunk {
    std::size_t mapped = 0;  // the bytes mapped; none for a chunk from the allocator
    void operator()(std::byte* chunk) const {
        if (mapped)
            munmap(chunk, mapped);
        else
            ::operator delete (chunk, std::align_val_t{kCacheLine});
    }
};
using ChunkMemory = std::unique_ptr<std::byte, FreeChunk>;

ChunkMemory AllocateSmallChunk(std::size_t bytes) {
    return ChunkMemory(static_cast<std::byte*>(::operator new (bytes, std::align_val_t{kCacheLine})));
}

// Maps a huge page more than asked and unmaps both ends, so the chunk starts on a boundary.
ChunkMemory MapHugeChunk(std::size_t bytes) {
    const std::size_t span = bytes + kHugeChunkBytes;
    void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* const start = static_cast<std::byte*>(mapped);
    const std::size_t lead =
        (kHugeChunkBytes - reinterpret_cast<std::uintptr_t>(start) % kHugeChunkBytes) % kHugeChunkBytes;
    std::byte* const base = start + lead;
    if (lead > 0) munmap(start, lead);
    if (span - lead > bytes) munmap(base + bytes, span - lead - bytes);
    madvise(base, bytes, MADV_HUGEPAGE);
    return ChunkMemory(base, FreeChunk{bytes});
}

// A run of slots, and which of them are free.
struct Chunk {
    ChunkMemory base;
    std::size_t bytes = 0;
    internal::LowestFree free;

    bool Unused() const { return free.FreeCount() == free.Size(); }
    bool Mapped() const { return base.get_deleter().mapped != 0; }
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
        while (firstChunk_ < chunks_.size() && chunks_[firstChunk_].free.FreeCount() == 0) ++firstChunk_;
        if (firstChunk_ == chunks_.size()) NewChunk();
        Chunk& chunk = chunks_[firstChunk_];
        std::byte* slot = chunk.base.get() + chunk.free.Take() * size_;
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
        chunk.free.Give(static_cast<std::size_t>(slot - chunk.base.get()) / size_);
        firstChunk_ = std::min(firstChunk_, static_cast<std::size_t>(after - 1 - chunks_.begin()));
        --taken_;
    }

    Usage Use() {
        const std::lock_guard lock(mutex_);
        Usage use{takes_, taken_ * size_, 0};
        for (const Chunk& chunk : chunks_) use.reserved += chunk.bytes;
        return use;
    }

    // The small chunks stay: a type with few objects keeps what it needs. The huge ones are
    // unmapped.
    void GiveBackUnused() {
        const std::lock_guard lock(mutex_);
        std::erase_if(chunks_, [](const Chunk& chunk) {
            if (!chunk.Unused() || !chunk.Mapped()) return false;
            DROPSTEP_UNPOISON(chunk.base.get(), chunk.bytes);
            return true;
        });
        firstChunk_ = 0;
    }

private:
    // Chunks are kept in address order, so the lowest free slot is in the first chunk that
    // has one.
    void NewChunk() {
        const bool small = chunks_.size() < kSmallChunks;
        // A huge chunk is a whole number of huge pages.
        const std::size_t bytes =
            small ? std::max(kSmallChunkBytes, size_)
                  : (std::max(size_, kHugeChunkBytes) + kHugeChunkBytes - 1) / kHugeChunkBytes * kHugeChunkBytes;
        Chunk chunk;
        chunk.base = small ? AllocateSmallChunk(bytes) : MapHugeChunk(bytes);
        chunk.bytes = bytes;
        chunk.free.Grow(bytes / size_);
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
        total.reserved += use.reserved;
    }
    return total;
}

void GiveBackUnused() {
    Pools& all = AllPools();
    const std::lock_guard lock(all.mutex);
    for (SlotPool& pool : all.pools) pool.GiveBackUnused();
}

}  // namespace engine::pool
