#include "platform/reflect/ObjectHandle.h"

#include <bit>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::handles {

namespace {

// The first chunk is made with the program, so entry 0 (the empty handle's) always exists.
// Its generation is 1 and never moves on; the empty handle's is 0.
constinit Entry firstChunk[kChunkEntries] = {1};

// Which entries are free: a bit per entry, and a bit per word of those telling that the word
// has a free entry, so the lowest free entry is found without walking the whole table.
class FreeEntries {
public:
    std::uint32_t Take() {
        const std::lock_guard lock(mutex_);
        while (firstSummary_ < summary_.size() && summary_[firstSummary_] == 0) ++firstSummary_;
        if (firstSummary_ == summary_.size()) AddChunk();
        const std::size_t word =
            firstSummary_ * 64 + static_cast<std::size_t>(std::countr_zero(summary_[firstSummary_]));
        const auto bit = static_cast<std::size_t>(std::countr_zero(free_[word]));
        free_[word] &= free_[word] - 1;
        if (free_[word] == 0) summary_[word / 64] &= ~(std::uint64_t{1} << (word % 64));
        return static_cast<std::uint32_t>(word * 64 + bit);
    }

    void Give(std::uint32_t index) {
        const std::lock_guard lock(mutex_);
        const std::size_t word = index / 64;
        free_[word] |= std::uint64_t{1} << (index % 64);
        summary_[word / 64] |= std::uint64_t{1} << (word % 64);
        firstSummary_ = std::min(firstSummary_, word / 64);
    }

private:
    static constexpr std::size_t kWordsPerChunk = kChunkEntries / 64;

    void AddChunk() {
        const std::size_t chunk = free_.size() / kWordsPerChunk;
        if (chunk == kChunks)
            throw std::length_error("too many engine objects alive at once: at most " +
                                    std::to_string(std::size_t{kChunks} * kChunkEntries));
        if (chunk > 0) {
            // Never freed: a handle may be read until the process ends.
            chunks[chunk].store(new Entry[kChunkEntries](), std::memory_order_release);
        }
        free_.resize(free_.size() + kWordsPerChunk, ~std::uint64_t{0});
        summary_.resize(summary_.size() + kWordsPerChunk / 64, ~std::uint64_t{0});
        if (chunk == 0) free_[0] &= ~std::uint64_t{1};  // entry 0 is the empty handle's
    }

    std::mutex mutex_;
    std::vector<std::uint64_t> free_;
    std::vector<std::uint64_t> summary_;
    std::size_t firstSummary_ = 0;  // no summary word before it has a free entry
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
