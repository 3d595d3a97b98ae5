/*
 * Reports a broken rule and its location on standard error, then aborts without unwinding.
 */
#include "platform/core/Invariant.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

void InvariantBroken(const char* rule, const char* file, int line) {
    std::fprintf(stderr, "engine invariant broken at %s:%d: %s\n", file, line, rule);
    std::abort();
}

}  // namespace engine::detail
