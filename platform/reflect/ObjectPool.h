#pragma once
// Engine objects (scene objects, components, bindings, any reflected class made by its type)
// are made in a pool of their type. Objects of one type then lie side by side in memory, so a
// pass over many of them (a frame's updates, a level's teardown) reads memory in order, and a
// level torn down and built again takes the same slots back without going to the allocator.
// A slot is handed back once the object and every weak reference to it are gone; the memory
// of a pool is kept for the next objects of that type until the scene is changed.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/reflect/Object.h"

namespace engine {

namespace pool {

// The slots of one type; safe to use from any thread.
class SlotPool;
// A new pool of slots of `size` bytes, aligned for any ordinary type. It lives as long as the
// process: objects held by statics are handed back during exit.
SlotPool& NewPool(std::size_t size);
void* Take(SlotPool& pool);
void Give(SlotPool& pool, void* slot) noexcept;
// For memory accounting: the slots ever taken from all pools, the bytes of those taken now,
// and the bytes the pools hold from the system.
struct Usage {
    std::size_t takes = 0;
    std::size_t bytes = 0;
    std::size_t reserved = 0;
};
Usage TotalUse();
// Gives the system back every large chunk of every pool that has no slot taken, so that the
// memory of a big scene gone does not stay with the process. Pools keep their chunks
// otherwise, so a level torn down and built again takes the same slots back.
void GiveBackUnused();

}  // namespace pool

// An allocator of pool slots, a pool for each type; arrays and over-aligned types come from
// the allocator.
template <class T> class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() = default;
    template <class U> PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (!Pooled(n)) return static_cast<T*>(::operator new (n * sizeof(T), std::align_val_t{alignof(T)}));
        return static_cast<T*>(pool::Take(Pool()));
    }
    void deallocate(T* block, std::size_t n) noexcept {
        if (!Pooled(n)) return ::operator delete (block, n * sizeof(T), std::align_val_t{alignof(T)});
        pool::Give(Pool(), block);
    }

    // An engine object's handles read as dead before its destructors run, as its weak
    // references do, so nothing reads it half destroyed through them.
    template <class U> void destroy(U* object) {
        if constexpr (std::is_base_of_v<EngineObject, U>) object->RetireHandles();
        std::destroy_at(object);
    }

    friend bool operator==(const PoolAllocator&, const PoolAllocator&) { return true; }

private:
    static constexpr bool Pooled(std::size_t n) { return n == 1 && alignof(T) <= alignof(std::max_align_t); }
    static pool::SlotPool& Pool() {
        static pool::SlotPool& pool = pool::NewPool(sizeof(T));
        return pool;
    }
};

// Makes an engine object in the pool of its type; its control block shares the slot.
template <class T, class... Args> std::shared_ptr<T> MakeObject(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace engine
