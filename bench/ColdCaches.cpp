#include "bench/ColdCaches.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace bench {

ColdCaches::ColdCaches(std::size_t bytes) : buffer_(bytes) {}

void ColdCaches::Evict() {
    // A new value every time, so that every line is written and owned anew.
    std::memset(buffer_.data(), ++round_, buffer_.size());
    benchmark::DoNotOptimize(buffer_.data());
    benchmark::ClobberMemory();
}

}  // namespace bench
