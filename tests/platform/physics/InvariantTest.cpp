// A broken invariant of the physics' own bookkeeping stops a checked (debug or sanitizer)
// build at once, naming the rule, instead of being skipped in silence.
#include <gtest/gtest.h>

#include "platform/core/Invariant.h"
#include "platform/physics/internal/ListTable.h"
#include "platform/physics/internal/SpatialGrid.h"

namespace {

class InvariantDeathTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!engine::kInvariantsChecked) GTEST_SKIP() << "invariants are checked in debug and sanitizer builds";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(InvariantDeathTest, RemovingAnItemTheGridDoesNotHold) {
    engine::SpatialGrid grid;
    const auto here = grid.RangeOf({{0, 0, 0}, {1, 1, 1}});
    const auto there = grid.RangeOf({{10, 0, 0}, {11, 1, 1}});
    grid.Move(1, {}, here);
    EXPECT_DEATH(grid.Move(2, here, {}), "an item leaves the grid from cells that list it");
    EXPECT_DEATH(grid.Move(1, there, {}), "an item leaves the grid from cells that list it");
    const auto everywhere = grid.RangeOf({{-1000, -1000, -1000}, {1000, 1000, 1000}});
    EXPECT_DEATH(grid.Move(3, everywhere, {}), "an oversized item leaves the grid from the oversized list");
}

TEST_F(InvariantDeathTest, ForgettingAKeyWhoseListStillHoldsItems) {
    engine::ListTable table;
    table.Get(5).push_back(1);
    EXPECT_DEATH(table.Erase(5), "a key leaves the table once its list is empty");
}

}  // namespace
