#pragma once
// The trigger pairs in contact, so that a contact is reported once, when it starts. A pair
// ends when its shapes part or either collider goes away. Updates are incremental: only the
// colliders that changed since the last update (moved, enabled, reshaped) are looked at, as
// a pair can start or end only when one of its two colliders changed.
#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace engine {

class TriggerContacts {
public:
    using Id = std::uint64_t;        // a collider's instance id
    using Pair = std::pair<Id, Id>;  // ordered: first < second

    static Pair MakePair(Id a, Id b) { return a < b ? Pair{a, b} : Pair{b, a}; }

    // `changed`: the colliders that changed since the last update; `touching`: every pair
    // with a changed collider in it whose shapes touch now (repeats allowed). The contacts of
    // the changed colliders that are not in `touching` end. Returns the positions in
    // `touching` of the pairs that start, in order (a repeated pair starts once).
    const std::vector<std::size_t>& Update(const std::vector<Id>& changed, const std::vector<Pair>& touching);
    // Ends every contact of this collider.
    void Forget(Id collider);
    std::size_t Count() const { return partners_.size() / 2; }

private:
    void EndPartedContacts(const std::vector<Id>& changed, const std::vector<Pair>& touching);
    // Sets aside the contacts of `collider` whose partner `ends`, to be ended together.
    template <class Ends> void CollectContacts(Id collider, Ends&& ends);
    void EndCollected();

    std::set<Pair> partners_;  // every contact in both orders, so a collider's contacts are one range
    // Kept between updates so that a step allocates nothing in the common case.
    std::vector<Pair> sortedTouching_;
    std::vector<Pair> parted_;  // set aside while the contacts are walked
    std::vector<std::size_t> firstFrameDone_;
};

}  // namespace engine
