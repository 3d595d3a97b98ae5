// Engine objects are made in a pool of their type: the slot taken is always the free one of
// lowest address, a slot comes back only when its last weak reference is gone, and the pools
// account for what they hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <thread>
#include <vector>

#include "platform/reflect/ObjectPool.h"

namespace {

// Each test uses a type of its own, so it starts from an empty pool.
template <int Tag> struct Item { std::array<char, 80> bytes{}; };

template <class T> std::vector<std::shared_ptr<T>> Make(int count) {
    std::vector<std::shared_ptr<T>> made;
    for (int i = 0; i < count; ++i) made.push_back(engine::MakeObject<T>());
    return made;
}

template <class T> const char* Address(const std::shared_ptr<T>& object) {
    return reinterpret_cast<const char*>(object.get());
}

TEST(ObjectPool, ObjectsMadeInTurnLieInAscendingOrder) {
    const auto items = Make<Item<0>>(300);  // over more than one chunk
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_LT(Address(items[i - 1]), Address(items[i]));
}

TEST(ObjectPool, FreedSlotsAreTakenAgainLowestFirst) {
    auto items = Make<Item<1>>(10);
    const std::array freed{Address(items[3]), Address(items[5]), Address(items[7])};
    for (int i : {7, 3, 5}) items[i].reset();
    const auto again = Make<Item<1>>(4);
    EXPECT_EQ(Address(again[0]), freed[0]);
    EXPECT_EQ(Address(again[1]), freed[1]);
    EXPECT_EQ(Address(again[2]), freed[2]);
    EXPECT_GT(Address(again[3]), Address(items[9]));  // then past the last one taken
}

TEST(ObjectPool, AWeakReferenceKeepsTheSlotUntilItGoes) {
    auto items = Make<Item<2>>(2);
    const char* first = Address(items[0]);
    std::weak_ptr<Item<2>> watcher = items[0];
    items[0].reset();
    EXPECT_TRUE(watcher.expired());
    const auto whileWatched = engine::MakeObject<Item<2>>();
    EXPECT_NE(Address(whileWatched), first);
    watcher.reset();
    EXPECT_EQ(Address(engine::MakeObject<Item<2>>()), first);
}

TEST(ObjectPool, UsageCountsTakesAndTheBytesHeld) {
    const engine::pool::Usage before = engine::pool::TotalUse();
    auto items = Make<Item<3>>(5);
    const engine::pool::Usage held = engine::pool::TotalUse();
    EXPECT_EQ(held.takes - before.takes, 5u);
    EXPECT_GE(held.bytes - before.bytes, 5 * sizeof(Item<3>));
    items.clear();
    EXPECT_EQ(engine::pool::TotalUse().bytes, before.bytes);
}

// Enough objects to fill the small chunks and several large ones.
constexpr int kManyItems = 60000;

TEST(ObjectPool, UnusedLargeChunksGoBackAndLiveObjectsStay) {
    using Many = Item<5>;
    auto items = Make<Many>(kManyItems);
    const std::size_t peak = engine::pool::TotalUse().reserved;
    // The first objects stay; the rest go, and so do the large chunks they alone held.
    const std::vector kept(items.begin(), items.begin() + 100);
    items.clear();
    engine::pool::GiveBackUnused();
    const std::size_t after = engine::pool::TotalUse().reserved;
    EXPECT_LE(after + 2 * 1024 * 1024, peak);
    for (const auto& item : kept) EXPECT_EQ(item->bytes[0], 0);

    // The pool grows again, the free slots after the objects kept first.
    const auto again = Make<Many>(kManyItems);
    EXPECT_LT(Address(kept.back()), Address(again.front()));
    for (const auto& item : again) item->bytes.back() = 1;
    for (const auto& item : kept) EXPECT_EQ(item->bytes.back(), 0);
    engine::pool::GiveBackUnused();  // nothing unused: nothing changes
    EXPECT_GE(engine::pool::TotalUse().reserved, after + 2 * 1024 * 1024);
}

TEST(ObjectPool, ATypeLargerThanAChunkGetsAChunkOfItsOwn) {
    struct Large {
        std::array<char, 100 * 1024> bytes{};
    };
    const auto items = Make<Large>(3);
    for (const auto& item : items) item->bytes.back() = 1;  // the whole slot is usable
    EXPECT_NE(Address(items[0]), Address(items[1]));
    EXPECT_NE(Address(items[1]), Address(items[2]));
}

TEST(ObjectPool, ThreadsMakingAndFreeingAtOnceNeverShareASlot) {
    using Shared = Item<4>;
    std::array<std::vector<std::shared_ptr<Shared>>, 4> kept;
    std::vector<std::thread> workers;
    for (auto& mine : kept)
        workers.emplace_back([&mine] {
            for (int round = 0; round < 200; ++round) {
                auto made = Make<Shared>(8);
                mine.push_back(made[round % 8]);
            }
        });
    for (auto& worker : workers) worker.join();
    std::vector<const char*> addresses;
    for (const auto& mine : kept)
        for (const auto& item : mine) addresses.push_back(Address(item));
    std::sort(addresses.begin(), addresses.end());
    EXPECT_EQ(std::adjacent_find(addresses.begin(), addresses.end()), addresses.end());
}

}  // namespace
