#pragma once
// A uniform grid over world space, hashed by cell coordinates: each occupied cell lists the
// items whose bounds touch it. Cells are centred on the multiples of the cell size, so a
// unit cube standing on whole coordinates (as level layouts place them) fits in one cell. A ray walks the cells it
// crosses in order (3D DDA), so a raycast costs about the number of cells crossed, whatever the number of items. Items
// that would cover too many cells are kept aside and tested by every query. A query that would
// cross more cells than the table holds (items far apart, a huge box) walks the table's
// occupied cells instead, so no query costs more than the items could.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/physics/Bounds.h"
#include "platform/physics/internal/ListTable.h"

namespace engine {

class SpatialGrid {
public:
    using Item = std::uint32_t;

    // A call-only reference to a callable taking an item, valid while the callable lives.
    template <class R> class Visitor {
    public:
        template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Visitor>)
            Visitor(F&& f)  // NOLINT: converts from any callable, as a function parameter
            : object_(const_cast<void*>(static_cast<const void*>(&f))),
              call_([](void* o, Item item) -> R { return (*static_cast<std::remove_reference_t<F>*>(o))(item); }) {}
        R operator()(Item item) const { return call_(object_, item); }

    private:
        void* object_;
        R (*call_)(void*, Item);
    };

    struct CellRange {
        std::int32_t min[3] = {0, 0, 0};
        std::int32_t max[3] = {-1, -1, -1};  // empty
        bool Empty() const { return max[0] < min[0]; }
        friend bool operator==(const CellRange&, const CellRange&) = default;
    };

    explicit SpatialGrid(float cellSize = 2.0f);

    float CellSize() const { return cellSize_; }
    CellRange RangeOf(const Bounds& bounds) const;

    // The item's cells go from `from` to `to` (either may be empty: insertion, removal).
    void Move(Item item, const CellRange& from, const CellRange& to);

    // Visits the items of the cells the segment crosses, nearer cells first. `visit` gets
    // the item and returns the distance of a hit with it (infinity for none); the walk
    // stops once the nearest hit so far lies before the next cell. An item may be visited
    // more than once (it can span cells). Items kept aside are visited first.
    void Traverse(const Ray& ray, float maxDistance, Visitor<float> visit) const;
    // Visits the items whose cells touch `bounds` (possibly more than once).
    void Query(const Bounds& bounds, Visitor<void> visit) const;

    std::size_t OccupiedCells() const { return cells_.Size(); }

private:
    static constexpr std::int64_t kMaxCellsPerItem = 4096;
    static std::uint64_t Key(std::int32_t x, std::int32_t y, std::int32_t z);
    static std::int64_t CellCount(const CellRange& range);
    static void CellOfKey(std::uint64_t key, std::int32_t (&cell)[3]);
    float CellLow(std::int32_t cell) const;  // where the cell begins along an axis
    void Insert(Item item, const CellRange& range);
    void Erase(Item item, const CellRange& range);
    bool ClipToOccupied(const Ray& ray, float& enter, float& exit) const;
    void RefreshOccupiedBoundsIfWorthIt() const;
    void RefreshOccupiedBounds() const;
    template <class Visit> static void ForEachCell(const CellRange& range, Visit&& visit);

    float cellSize_;
    ListTable cells_;
    std::vector<Item> oversized_;
    // The cells' extent, or more after cells emptied: it is computed again (a walk over the
    // whole cell table) only once enough cells emptied to pay for the walk.
    mutable CellRange occupied_;
    mutable std::size_t emptiedCells_ = 0;  // since `occupied_` was last computed
};

}  // namespace engine
