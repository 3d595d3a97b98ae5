/*
 * Update first ends the contacts of changed colliders that are absent from `touching`, then adds
 * the pairs not yet held and returns their positions. Update and Forget both end contacts in two
 * phases: CollectContacts copies them to parted_, then EndCollected erases them and empties
 * parted_ for the next call.
 */
#include "platform/physics/internal/TriggerContacts.h"

#include <algorithm>

namespace engine {

// The result refers to a member that the next Update overwrites.
const std::vector<std::size_t>& TriggerContacts::Update(const std::vector<Id>& changed,
                                                        const std::vector<Pair>& touching) {
    EndPartedContacts(changed, touching);
    firstFrameDone_.clear();
    for (std::size_t i = 0; i < touching.size(); ++i) {
        const auto [a, b] = touching[i];
        if (!partners_.insert({a, b}).second) continue;  // in contact already, or found from both sides
        partners_.insert({b, a});
        firstFrameDone_.push_back(i);
    }
    return firstFrameDone_;
}

template <class Ends> void TriggerContacts::CollectContacts(Id collider, Ends&& ends) {
    // Matches are copied, not erased here, because erasing the current element would invalidate
    // `it`.
    for (auto it = partners_.lower_bound({collider, 0}); it != partners_.end() && it->first == collider; ++it)
        if (ends(it->second)) parted_.push_back(*it);
}

void TriggerContacts::EndCollected() {
    // A pair whose two colliders both changed is collected in both orders; its second round of
    // erasing finds nothing.
    for (const auto& [a, b] : parted_) {
        partners_.erase({a, b});
        partners_.erase({b, a});
    }
    parted_.clear();
}

void TriggerContacts::EndPartedContacts(const std::vector<Id>& changed, const std::vector<Pair>& touching) {
    sortedTouching_.assign(touching.begin(), touching.end());
    std::sort(sortedTouching_.begin(), sortedTouching_.end());
    for (const Id id : changed)
        CollectContacts(id, [&](Id partner) {
            // `touching` holds ordered pairs, so id 7 with partner 3 is looked up as (3, 7).
            return !std::binary_search(sortedTouching_.begin(), sortedTouching_.end(), MakePair(id, partner));
        });
    EndCollected();
}

void TriggerContacts::Forget(Id collider) {
    CollectContacts(collider, [](Id) { return true; });
    EndCollected();
}

}  // namespace engine
