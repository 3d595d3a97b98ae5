/*
 * Files items under the cube-shaped cells their bounds cover, in a table keyed by packed cell
 * coordinates, and walks those cells for rays and box queries. Items covering too many cells go to
 * a separate list that every ray and query visits. The caller keeps each item's range and must
 * hand the same one back to move or erase it. Visits are candidates only: an item can come up once
 * per cell, so visitors do the exact test and skip repeats. The occupied extent bounds both walks
 * and may be larger than needed for a while.
 */
#include "platform/physics/internal/SpatialGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Invariant.h"

namespace engine {

namespace {
constexpr std::int32_t kCellLimit = (1 << 20) - 1;  // cell coordinates fit 21 bits each
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Cells are centred on multiples of the cell size, cell c reaching from c - 0.5 to c + 0.5 sizes.
// With size 2, coordinate 3 gives cell 2, and -1.5 gives -0.25, which truncates to 0 and is
// lowered to -1. The limits are applied before the cast, which is undefined for a float too large
// for the integer.
std::int32_t CellOf(float coordinate, float cellSize) {
    const float cell = coordinate / cellSize + 0.5f;
    if (!(cell > -kCellLimit)) return -kCellLimit;  // also NaN
    if (!(cell < kCellLimit)) return kCellLimit;
    // Rounded down without a library call: truncated, then one less below a negative value.
    const auto truncated = static_cast<std::int32_t>(cell);
    return truncated - (cell < static_cast<float>(truncated) ? 1 : 0);
}

float Component(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
}  // namespace

SpatialGrid::SpatialGrid(float cellSize) : cellSize_(cellSize > 0 ? cellSize : 1.0f) {}

std::uint64_t SpatialGrid::Key(std::int32_t x, std::int32_t y, std::int32_t z) {
    // Shifts -1048575..1048575 to 1..2097151, which fits 21 bits without a sign, so three parts
    // pack into 63 bits without overlap and CellOfKey can undo it.
    auto part = [](std::int32_t c) { return static_cast<std::uint64_t>(c + kCellLimit + 1) & 0x1FFFFF; };
    return part(x) << 42 | part(y) << 21 | part(z);
}

void SpatialGrid::CellOfKey(std::uint64_t key, std::int32_t (&cell)[3]) {
    cell[0] = static_cast<std::int32_t>(key >> 42 & 0x1FFFFF) - kCellLimit - 1;
    cell[1] = static_cast<std::int32_t>(key >> 21 & 0x1FFFFF) - kCellLimit - 1;
    cell[2] = static_cast<std::int32_t>(key & 0x1FFFFF) - kCellLimit - 1;
}

float SpatialGrid::CellLow(std::int32_t cell) const { return (static_cast<float>(cell) - 0.5f) * cellSize_; }

SpatialGrid::CellRange SpatialGrid::RangeOf(const Bounds& bounds) const {
    CellRange range;
    for (int axis = 0; axis < 3; ++axis) {
        range.min[axis] = CellOf(Component(bounds.min, axis), cellSize_);
        range.max[axis] = CellOf(Component(bounds.max, axis), cellSize_);
    }
    return range;
}

// Counted in 64 bits: a range over the whole grid has 2097151 cells on each axis, and the cube of
// that still fits.
std::int64_t SpatialGrid::CellCount(const CellRange& range) {
    if (range.Empty()) return 0;
    std::int64_t count = 1;
    for (int axis = 0; axis < 3; ++axis) count *= std::int64_t{range.max[axis]} - range.min[axis] + 1;
    return count;
}

template <class Visit> void SpatialGrid::ForEachCell(const CellRange& range, Visit&& visit) {
    if (range.Empty()) return;
    for (std::int32_t x = range.min[0]; x <= range.max[0]; ++x)
        for (std::int32_t y = range.min[1]; y <= range.max[1]; ++y)
            for (std::int32_t z = range.min[2]; z <= range.max[2]; ++z) visit(Key(x, y, z));
}

// An item that moved within the same cells costs nothing here, as the grid keeps no bounds. The
// from range must be the one last inserted, since Erase derives from it which lists hold the item.
void SpatialGrid::Move(Item item, const CellRange& from, const CellRange& to) {
    if (from == to) return;
    Erase(item, from);
    Insert(item, to);
}

void SpatialGrid::Insert(Item item, const CellRange& range) {
    if (range.Empty()) return;
    // Oversized items leave occupied_ alone; they are found through their own list wherever the
    // ray or box lies.
    if (CellCount(range) > kMaxCellsPerItem) {
        oversized_.push_back(item);
        return;
    }
    ForEachCell(range, [&](std::uint64_t key) { cells_.Get(key).push_back(item); });
    if (occupied_.Empty()) {
        occupied_ = range;
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        occupied_.min[axis] = std::min(occupied_.min[axis], range.min[axis]);
        occupied_.max[axis] = std::max(occupied_.max[axis], range.max[axis]);
    }
}

void SpatialGrid::Erase(Item item, const CellRange& range) {
    if (range.Empty()) return;
    if (CellCount(range) > kMaxCellsPerItem) {
        const auto it = std::find(oversized_.begin(), oversized_.end(), item);
        DROPSTEP_INVARIANT(it != oversized_.end(), "an oversized item leaves the grid from the oversized list");
        if (it != oversized_.end()) oversized_.erase(it);
        return;
    }
    ForEachCell(range, [&](std::uint64_t key) {
        const bool occupied = cells_.Find(key) != nullptr;
        DROPSTEP_INVARIANT(occupied, "an item leaves the grid from cells that list it");
        if (!occupied) return;
        auto& items = cells_.Get(key);
        const auto it = std::find(items.begin(), items.end(), item);
        DROPSTEP_INVARIANT(it != items.end(), "an item leaves the grid from cells that list it");
        if (it != items.end()) {
            *it = items.back();
            items.pop_back();
        }
        if (items.empty()) {
            cells_.Erase(key);
            ++emptiedCells_;
        }
    });
}

void SpatialGrid::RefreshOccupiedBoundsIfWorthIt() const {
    // A walk over the table costs about its capacity, so it waits for that many emptied cells
    // (over a small factor); meanwhile the larger extent only makes some walks longer.
    constexpr std::size_t kEmptiedPerWalk = 8;
    if (emptiedCells_ == 0) return;
    // With capacity 1024 the walk waits for 128 emptied cells. An emptied table is handled at
    // once, which resets the extent so that rays end early.
    if (emptiedCells_ * kEmptiedPerWalk >= cells_.Capacity() || cells_.Size() == 0) RefreshOccupiedBounds();
}

void SpatialGrid::RefreshOccupiedBounds() const {
    emptiedCells_ = 0;
    occupied_ = CellRange{};
    bool first = true;
    cells_.ForEachKey([&](std::uint64_t key) {
        std::int32_t c[3];
        CellOfKey(key, c);
        for (int axis = 0; axis < 3; ++axis) {
            occupied_.min[axis] = first ? c[axis] : std::min(occupied_.min[axis], c[axis]);
            occupied_.max[axis] = first ? c[axis] : std::max(occupied_.max[axis], c[axis]);
        }
        first = false;
    });
}

// Narrows enter and exit to the stretch of the ray inside the occupied box. Cells 0 to 2 of size
// 2, for example, reach from -1 to 5 on an axis.
bool SpatialGrid::ClipToOccupied(const Ray& ray, float& enter, float& exit) const {
    RefreshOccupiedBoundsIfWorthIt();
    if (occupied_.Empty()) return false;
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = CellLow(occupied_.min[axis]), hi = CellLow(occupied_.max[axis] + 1);
        const float o = Component(ray.origin, axis), d = Component(ray.direction, axis);
        // A ray parallel to this axis's planes does not cross them, and dividing by zero would
        // give infinities or NaN; it passes only if it starts between them.
        if (d == 0) {
            if (o < lo || o > hi) return false;
            continue;
        }
        float t0 = (lo - o) / d, t1 = (hi - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
    }
    return enter <= exit;
}

void SpatialGrid::Traverse(const Ray& ray, float maxDistance, Visitor<float> visit) const {
    float best = kInfinity;
    for (Item item : oversized_) best = std::min(best, visit(item));
    float enter = 0, exit = maxDistance;
    if (!ClipToOccupied(ray, enter, exit)) return;

    // Walk the cells from the clipped entry point (Amanatides and Woo).
    const Vector3 start = ray.GetPoint(enter);
    std::int32_t cell[3], step[3];
    float next[3], delta[3];
    for (int axis = 0; axis < 3; ++axis) {
        const float d = Component(ray.direction, axis);
        // Clamped because rounding can put the entry point just outside the occupied cells.
        cell[axis] = std::clamp(CellOf(Component(start, axis), cellSize_), occupied_.min[axis], occupied_.max[axis]);
        step[axis] = d > 0 ? 1 : (d < 0 ? -1 : 0);
        const float boundary = CellLow(cell[axis] + (d > 0 ? 1 : 0));
        // Measured from the ray's origin, not the clipped start, so it compares directly with exit
        // and with hit distances.
        next[axis] = d == 0 ? kInfinity : (boundary - Component(ray.origin, axis)) / d;
        delta[axis] = d == 0 ? kInfinity : cellSize_ / std::fabs(d);
    }
    // Far apart items leave long empty stretches: once the walk has crossed as many cells as
    // the table holds, the rest of the occupied cells are visited in no order instead (each
    // visit returns its own distance, so the nearest hit still wins).
    const auto tableSize = static_cast<std::int64_t>(cells_.Capacity());
    for (std::int64_t crossed = 1;; ++crossed) {
        if (crossed > tableSize) {
            cells_.ForEachList([&](std::uint64_t, const std::vector<Item>& items) {
                for (Item item : items) visit(item);
            });
            return;
        }
        if (const auto* items = cells_.Find(Key(cell[0], cell[1], cell[2])))
            for (Item item : *items) best = std::min(best, visit(item));
        const int axis = next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
        // Items not yet met lie beyond this boundary, so a hit at or before it is final. With size
        // 2 and a ray from 0 along +x the boundaries are at 1, 3, 5: a hit at 2.5 found in cell 1
        // ends the walk there, since 2.5 <= 3.
        if (best <= next[axis] || next[axis] > exit) return;
        cell[axis] += step[axis];
        if (cell[axis] < occupied_.min[axis] || cell[axis] > occupied_.max[axis]) return;
        next[axis] += delta[axis];
    }
}

void SpatialGrid::Query(const Bounds& bounds, Visitor<void> visit) const {
    for (Item item : oversized_) visit(item);
    RefreshOccupiedBoundsIfWorthIt();
    CellRange range = RangeOf(bounds);
    for (int axis = 0; axis < 3; ++axis) {
        // Cutting the range to the occupied cells keeps a huge box from walking empty space; with
        // no overlap on some axis, no item listed in a cell can touch the box.
        range.min[axis] = std::max(range.min[axis], occupied_.min[axis]);
        range.max[axis] = std::min(range.max[axis], occupied_.max[axis]);
        if (range.max[axis] < range.min[axis]) return;
    }
    if (CellCount(range) > static_cast<std::int64_t>(cells_.Capacity())) {  // cheaper to walk the table
        cells_.ForEachList([&](std::uint64_t key, const std::vector<Item>& items) {
            std::int32_t cell[3];
            CellOfKey(key, cell);
            for (int axis = 0; axis < 3; ++axis)
                if (cell[axis] < range.min[axis] || cell[axis] > range.max[axis]) return;
            for (Item item : items) visit(item);
        });
        return;
    }
    ForEachCell(range, [&](std::uint64_t key) {
        if (const auto* items = cells_.Find(key))
            for (Item item : *items) visit(item);
    });
}

}  // namespace engine
