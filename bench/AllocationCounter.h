#pragma once
// Counts heap allocations made through operator new in this program and slots taken from the
// engine's object pools and, while a byte count is open, the bytes those hold.
#include <cstddef>

namespace bench {
std::size_t AllocationCount();

// Counts the usable size of every block allocated through operator new while it is open, and
// the pool slots taken, less those freed meanwhile. Closed, allocation pays nothing for it.
class ByteCount {
public:
    ByteCount();
    ~ByteCount();
    ByteCount(const ByteCount&) = delete;
    ByteCount& operator=(const ByteCount&) = delete;
    // The bytes allocated and not yet freed since the count opened.
    std::ptrdiff_t Held() const;

private:
    std::size_t poolBytesBefore_;
};
}  // namespace bench
