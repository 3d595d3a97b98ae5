/*
 * Keeps a record for each scene object with registered colliders or bodies: a doubly linked chain
 * of collider slots, threaded through links_, and a body count. The object stores its record's
 * index, which Find checks against the record's owner. A record opens on first use and is recycled
 * when chain and count are both empty.
 */
#include "platform/physics/internal/OwnerRecords.h"

#include "platform/core/Invariant.h"
#include "platform/core/SceneObject.h"

namespace engine {

OwnerRecords::Index OwnerRecords::Find(const SceneObject& object) const {
    const Index record = object.SystemRecord();
    // Closing a record doesn't reset the object's index, which may then name a free record or
    // another object's; comparing owners rejects both.
    return record < records_.size() && records_[record].owner == &object ? record : kNone;
}

OwnerRecords::Index OwnerRecords::Open(SceneObject& object) {
    if (const Index found = Find(object); found != kNone) return found;
    Index record;
    if (freeRecords_.empty()) {
        record = static_cast<Index>(records_.size());
        records_.emplace_back();
    } else {
        record = freeRecords_.back();
        freeRecords_.pop_back();
    }
    records_[record] = Record{&object};
    object.SetSystemRecord(badge_, record);
    return record;
}

void OwnerRecords::CloseIfEmpty(Index record) {
    Record& r = records_[record];
    if (r.first != kNone || r.bodies != 0) return;
    r.owner = nullptr;  // the object's index no longer names it
    freeRecords_.push_back(record);
}

void OwnerRecords::AddCollider(SceneObject& owner, Slot slot) {
    const Index record = Open(owner);
    Record& r = records_[record];
    if (slot >= links_.size()) links_.resize(slot + 1);
    // Appends at the tail: adding 9 to the chain 4, 7 links 9 back to 7, 7 on to 9, and makes 9
    // the last.
    links_[slot] = Link{record, r.last, kNone};
    (r.last == kNone ? r.first : links_[r.last].next) = slot;
    r.last = slot;
}

void OwnerRecords::RemoveCollider(Slot slot) {
    const bool linked = slot < links_.size() && links_[slot].record != kNone;
    DROPSTEP_INVARIANT(linked, "a registered collider is in its owner's chain");
    if (!linked) return;
    // Copied because the entry is reset before its record is closed. Taking 7 out of 4, 7, 9 joins
    // 4 and 9; at an end of the chain, the record's first or last changes instead.
    const Link link = links_[slot];
    Record& r = records_[link.record];
    (link.previous == kNone ? r.first : links_[link.previous].next) = link.next;
    (link.next == kNone ? r.last : links_[link.next].previous) = link.previous;
    links_[slot] = Link{};
    CloseIfEmpty(link.record);
}

OwnerRecords::Index OwnerRecords::AddBody(SceneObject& owner) {
    const Index record = Open(owner);
    ++records_[record].bodies;
    // The caller needs this index for RemoveBody, which takes no object.
    return record;
}

void OwnerRecords::RemoveBody(Index record) {
    const bool known = record < records_.size() && records_[record].bodies > 0;
    DROPSTEP_INVARIANT(known, "a registered body is counted on its owner");
    if (!known) return;
    --records_[record].bodies;
    CloseIfEmpty(record);
}

bool OwnerRecords::HasBody(const SceneObject& object) const {
    const Index record = Find(object);
    return record != kNone && records_[record].bodies > 0;
}

}  // namespace engine
