#pragma once
// Numbered places, each free or taken, that hand out the lowest free one: a bit per place, set
// while it is free, and a bit per word of those, set while the word has a free place, so the
// lowest is found without walking every word. The engine's pools and its table of live objects
// take slots and entries this way, so what is made in turn lies in order.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::internal {

class LowestFree {
public:
    // Adds `count` free places after the last.
    void Grow(std::size_t count) {
        const std::size_t end = size_ + count;
        free_.resize((end + 63) / 64, 0);
        summary_.resize((free_.size() + 63) / 64, 0);
        for (std::size_t place = size_; place < end; ++place) Mark(place);
        size_ = end;
        freeCount_ += count;
    }

    std::size_t Size() const { return size_; }
    std::size_t FreeCount() const { return freeCount_; }

    // Takes the lowest free place; there must be one.
    std::size_t Take() {
        while (summary_[firstSummary_] == 0) ++firstSummary_;
        const std::size_t word =
            firstSummary_ * 64 + static_cast<std::size_t>(std::countr_zero(summary_[firstSummary_]));
        const auto bit = static_cast<std::size_t>(std::countr_zero(free_[word]));
        free_[word] &= free_[word] - 1;
        if (free_[word] == 0) summary_[word / 64] &= ~(std::uint64_t{1} << (word % 64));
        --freeCount_;
        return word * 64 + bit;
    }

    void Give(std::size_t place) {
        Mark(place);
        ++freeCount_;
    }

private:
    void Mark(std::size_t place) {
        const std::size_t word = place / 64;
        free_[word] |= std::uint64_t{1} << (place % 64);
        summary_[word / 64] |= std::uint64_t{1} << (word % 64);
        firstSummary_ = std::min(firstSummary_, word / 64);
    }

    std::vector<std::uint64_t> free_;
    std::vector<std::uint64_t> summary_;
    std::size_t size_ = 0;
    std::size_t freeCount_ = 0;
    std::size_t firstSummary_ = 0;  // no summary word before it has a free place
};

}  // namespace engine::internal
