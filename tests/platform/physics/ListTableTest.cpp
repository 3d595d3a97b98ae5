#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/physics/CellTable.h"

namespace {

// Random inserts and erasures, with keys crowded so that probe runs form and wrap: the table
// always answers as a map does.
TEST(CellTableTest, AgreesWithAMapThroughInsertionsAndErasures) {
    engine::CellTable table;
    std::map<engine::CellTable::Key, engine::CellTable::Item> reference;
    std::mt19937 rng(3);
    std::uniform_int_distribution<engine::CellTable::Key> key(0, 300);
    for (int step = 0; step < 20000; ++step) {
        const auto k = key(rng);
        if (rng() % 3 == 0) {
            if (table.Find(k)) table.Get(k).clear();  // a cell is erased once empty
            table.Erase(k);
            reference.erase(k);
        } else {
            auto& items = table.Get(k);
            items.assign(1, static_cast<engine::CellTable::Item>(step));
            reference[k] = static_cast<engine::CellTable::Item>(step);
        }
        ASSERT_EQ(table.Size(), reference.size());
    }
    for (engine::CellTable::Key k = 0; k <= 300; ++k) {
        const auto* items = table.Find(k);
        const auto expected = reference.find(k);
        ASSERT_EQ(items != nullptr, expected != reference.end()) << k;
        if (items) {
            EXPECT_EQ(items->front(), expected->second);
        }
    }
    std::size_t visited = 0;
    table.ForEachKey([&](engine::CellTable::Key k) { visited += reference.count(k); });
    EXPECT_EQ(visited, reference.size());
}

}  // namespace
