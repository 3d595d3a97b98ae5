#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/physics/internal/ListTable.h"

namespace {

// Random inserts and erasures, with keys crowded so that probe runs form and wrap: the table
// always answers as a map does.
TEST(ListTableTest, AgreesWithAMapThroughInsertionsAndErasures) {
    engine::ListTable table;
    std::map<engine::ListTable::Key, engine::ListTable::Item> reference;
    std::mt19937 rng(3);
    std::uniform_int_distribution<engine::ListTable::Key> key(0, 300);
    for (int step = 0; step < 20000; ++step) {
        const auto k = key(rng);
        if (rng() % 3 == 0) {
            if (table.Find(k)) table.Get(k).clear();  // a key is erased once its list is empty
            table.Erase(k);
            reference.erase(k);
        } else {
            auto& items = table.Get(k);
            items.assign(1, static_cast<engine::ListTable::Item>(step));
            reference[k] = static_cast<engine::ListTable::Item>(step);
        }
        ASSERT_EQ(table.Size(), reference.size());
    }
    for (engine::ListTable::Key k = 0; k <= 300; ++k) {
        const auto* items = table.Find(k);
        const auto expected = reference.find(k);
        ASSERT_EQ(items != nullptr, expected != reference.end()) << k;
        if (items) {
            EXPECT_EQ(items->front(), expected->second);
        }
    }
    std::size_t visited = 0;
    table.ForEachKey([&](engine::ListTable::Key k) { visited += reference.count(k); });
    EXPECT_EQ(visited, reference.size());
}

}  // namespace
