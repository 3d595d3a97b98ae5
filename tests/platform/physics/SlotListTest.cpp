/*
 * Runs a long random sequence of operations on a SlotList and on a plain vector and compares the
 * two after every step. The vector is the simple model: each slot appears at most once, in the
 * order it joined.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/physics/internal/SlotList.h"

namespace {

using Slot = engine::SlotList::Slot;

std::vector<Slot> Members(const engine::SlotList& list) {
    std::vector<Slot> members;
    list.ForEach([&](Slot slot) { members.push_back(slot); });
    return members;
}

// Random joins, leaves, renumberings (as the physics does when the last entry takes a freed
// slot) and clears: the list always holds what an ordered vector would, in the same order.
TEST(SlotListTest, AgreesWithAnOrderedVectorThroughEveryChange) {
    engine::SlotList list;
    std::vector<Slot> reference;
    // The fixed seed repeats the same sequence on each run, so a reported step number can be
    // reproduced.
    std::mt19937 rng(7);
    // Only 61 slots are in play, so adding a present slot and removing an absent one both come up
    // often; each must leave the list unchanged.
    std::uniform_int_distribution<Slot> slot(0, 60);
    auto contains = [&](Slot s) { return std::find(reference.begin(), reference.end(), s) != reference.end(); };
    for (int step = 0; step < 20000; ++step) {
        const Slot s = slot(rng);
        switch (rng() % 8) {
            case 0:
            case 1:
            case 2:
                list.Add(s);
                if (!contains(s)) reference.push_back(s);
                break;
            case 3:
            case 4:
            case 5:
                list.Remove(s);
                std::erase(reference, s);
                break;
            case 6: {
                const Slot to = slot(rng);
                // Renumbering onto a slot already in the list would make a duplicate, so it is not
                // tried. An absent `s` is tried and must change nothing.
                if (contains(to)) break;
                list.Renumber(s, to);
                std::replace(reference.begin(), reference.end(), s, to);
                break;
            }
            default:
                // Clears come about once in 400 steps, leaving the list time to fill up in
                // between.
                if (rng() % 50 != 0) break;
                list.Clear();
                reference.clear();
        }
        ASSERT_EQ(Members(list), reference) << "step " << step;
        ASSERT_EQ(list.Empty(), reference.empty());
        ASSERT_EQ(list.Contains(s), contains(s));
    }
}

}  // namespace
