#pragma once
// Telling threads apart without asking for a thread id: every thread has its own mark, at an
// address read with one load (no call). Code that keeps a fast path for the thread that made
// an object records that thread's mark and compares it with the caller's.
namespace engine {

namespace detail {
[[gnu::tls_model("initial-exec")]] inline thread_local char tThreadMark = 0;
}  // namespace detail

using ThreadMarkValue = const void*;

inline ThreadMarkValue ThreadMark() { return &detail::tThreadMark; }

}  // namespace engine
