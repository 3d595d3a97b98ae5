/*
 * Replaces the global operator new and delete so that allocations raise a running counter and,
 * while a ByteCount is open, change a total of held bytes. Pool figures are read from the pools'
 * own totals and added on top. The byte total and its switch are global, so ByteCounts must not
 * overlap: opening one resets the total, and closing one stops the counting.
 */
#include "bench/AllocationCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/reflect/ObjectPool.h"

namespace {
std::atomic<std::size_t> g_allocations{0};
std::atomic<bool> g_countingBytes{false};
std::atomic<std::ptrdiff_t> g_heldBytes{0};

std::ptrdiff_t UsableSize(void* p) { return static_cast<std::ptrdiff_t>(malloc_usable_size(p)); }

void Release(void* p) noexcept {
    // The size has to be read before the block is freed.
    if (p && g_countingBytes.load(std::memory_order_relaxed))
        g_heldBytes.fetch_sub(UsableSize(p), std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

namespace bench {
std::size_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed) + engine::pool::TotalUse().takes; }

ByteCount::ByteCount() : poolBytesBefore_(engine::pool::TotalUse().bytes) {
    g_heldBytes.store(0, std::memory_order_relaxed);
    g_countingBytes.store(true, std::memory_order_relaxed);
}
ByteCount::~ByteCount() { g_countingBytes.store(false, std::memory_order_relaxed); }
std::ptrdiff_t ByteCount::Held() const {
    // If the pools hold less than at the start, the unsigned difference wraps, and the cast turns
    // it back into a negative number.
    const auto poolBytes = static_cast<std::ptrdiff_t>(engine::pool::TotalUse().bytes - poolBytesBefore_);
    return g_heldBytes.load(std::memory_order_relaxed) + poolBytes;
}
}  // namespace bench

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        if (g_countingBytes.load(std::memory_order_relaxed))
            g_heldBytes.fetch_add(UsableSize(p), std::memory_order_relaxed);
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
