#pragma once
// Leaves the processor's caches holding none of a benchmark's data: writing a buffer larger
// than the last-level cache pushes out everything read before. A scaling figure whose items
// were just built would otherwise compare a small set that is still in the caches with a
// large one that has left them, and measure the caches' size, not the cost of the work.
#include <cstddef>
#include <vector>

namespace bench {

class ColdCaches {
public:
    // `bytes` should be well past the largest last-level cache the figures run on.
    explicit ColdCaches(std::size_t bytes = std::size_t{128} << 20);
    // Call with the timing paused.
    void Evict();

private:
    std::vector<unsigned char> buffer_;
    unsigned char round_ = 0;
};

}  // namespace bench
