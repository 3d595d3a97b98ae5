#pragma once
// Counts heap allocations made through operator new in this program.
#include <cstddef>

namespace bench {
std::size_t AllocationCount();
}
