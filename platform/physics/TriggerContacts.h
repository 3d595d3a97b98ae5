#pragma once
// The trigger pairs touching at the last fixed step, so that a contact is reported once,
// when it starts. A pair ends when its shapes part or either collider goes away.
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace engine {

class TriggerContacts {
public:
    using Id = std::uint64_t;  // a collider's instance id
    using Pair = std::pair<Id, Id>;  // ordered: first < second

    static Pair MakePair(Id a, Id b) { return a < b ? Pair{a, b} : Pair{b, a}; }

    // Replaces the touching set with `current` and returns the pairs that were not touching
    // before, in `current`'s order.
    std::vector<Pair> Update(std::vector<Pair> current);
    // Forgets every pair that involves this collider.
    void Forget(Id collider);
    std::size_t Count() const { return touching_.size(); }

private:
    std::set<Pair> touching_;
};

}  // namespace engine
