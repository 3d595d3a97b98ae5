#pragma once
// Counts heap allocations made through operator new in this program, and the bytes they
// hold while alive.
#include <cstddef>

namespace bench {
std::size_t AllocationCount();
// The usable size of every block allocated through operator new and not yet freed.
std::size_t LiveBytes();
}  // namespace bench
