#pragma once
// The sizes every scaling figure compares: the per-item cost with kLarge items (subject)
// against the cost with kSmall (baseline), in the same run. Figures that work through a large
// set piece by piece take kSlice items at a time.
namespace bench::scaling {

inline constexpr int kSmall = 1000;
inline constexpr int kLarge = 100000;
inline constexpr int kSlice = 1000;

}  // namespace bench::scaling
