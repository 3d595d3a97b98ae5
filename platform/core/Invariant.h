#pragma once
// Checks of the engine's own invariants. In debug and sanitizer builds a broken one stops the
// program, naming the rule and where it broke; release builds keep only the caller's safe
// fallback (skipping the broken step), as a check there would cost every call.
namespace engine {

#if defined(DROPSTEP_CHECKED_BUILD) || !defined(NDEBUG)
inline constexpr bool kInvariantsChecked = true;
#else
inline constexpr bool kInvariantsChecked = false;
#endif

namespace detail {
[[noreturn]] void InvariantBroken(const char* rule, const char* file, int line);
}  // namespace detail

// `rule` says what must hold, in words: "a collider is registered once".
inline void CheckInvariant(bool holds, const char* rule, const char* file, int line) {
    if constexpr (kInvariantsChecked)
        if (!holds) detail::InvariantBroken(rule, file, line);
}

}  // namespace engine

#define DROPSTEP_INVARIANT(condition, rule) \
    ::engine::CheckInvariant(static_cast<bool>(condition), rule, __FILE__, __LINE__)
