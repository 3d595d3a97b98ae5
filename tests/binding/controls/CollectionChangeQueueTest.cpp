// The items control's change queue takes entries from several threads at once.
#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

#include "binding/controls/CollectionChangeQueue.h"

using Tether::Controls::CollectionChangeQueue;
using Tether::Controls::NotifyCollectionChangedAction;
using Tether::Controls::NotifyCollectionChangedEventArgs;

TEST(CollectionChangeQueueTest, TwoWritersAndAReaderKeepEveryWritersOrderAndLoseNothing) {
    CollectionChangeQueue queue;
    constexpr int kPerWriter = 2000;
    // The writer's number travels as the item and its running count as the starting index, so the
    // reader can sort entries by writer and check the order within each.
    const auto write = [&queue](int writer) {
        for (int i = 0; i < kPerWriter; ++i)
            queue.Push(
                NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction::Add, Tether::DynamicValue(writer), i));
    };
    std::thread first(write, 0), second(write, 1);
    std::map<int, std::vector<int>> seen;
    // Runs on the main thread while both writers are still pushing, so pushes and pops overlap.
    const auto drain = [&] {
        while (auto change = queue.TryPop())
            seen[*change->NewItems()[0].TryGet<std::int32_t>()].push_back(change->NewStartingIndex());
    };
    while (static_cast<int>(seen[0].size() + seen[1].size()) < 2 * kPerWriter) drain();
    first.join();
    second.join();
    drain();
    // Only the order within one writer is fixed; how the two streams interleave is left open. Each
    // must hold 0 to 1999 without gaps or repeats.
    for (int writer : {0, 1}) {
        ASSERT_EQ(seen[writer].size(), static_cast<std::size_t>(kPerWriter));
        for (int i = 0; i < kPerWriter; ++i) EXPECT_EQ(seen[writer][i], i);
    }
    EXPECT_TRUE(queue.Empty());
}
