#pragma once
// What the physics keeps of each scene object that carries a registered collider or rigid
// body: its colliders, chained through their slots in the order they came, and how many
// bodies it has. The object holds the index of its record, so finding it is one read with no
// search, however many objects there are. The record holds the object's address only to check
// that an index names it: colliders may leave after their object is gone, so leaving never
// reads the object. A record is let go once its object has neither; the index is reused.
#include <cstdint>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class SceneObject;

class OwnerRecords {
public:
    using Index = std::uint32_t;
    using Slot = std::uint32_t;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    explicit OwnerRecords(SystemBadge badge) : badge_(badge) {}

    // The collider in `slot` is on `owner`; it joins the end of the owner's chain.
    void AddCollider(SceneObject& owner, Slot slot);
    void RemoveCollider(Slot slot);
    // A body on `owner`; the index to hand back when it leaves.
    Index AddBody(SceneObject& owner);
    void RemoveBody(Index record);
    bool HasBody(const SceneObject& object) const;

    // The slots of the colliders on `object`, in the order they came.
    template <class Visit> void ForEachCollider(const SceneObject& object, Visit&& visit) const {
        const Index record = Find(object);
        if (record == kNone) return;
        for (Slot slot = records_[record].first; slot != kNone; slot = links_[slot].next) visit(slot);
    }

private:
    struct Record {
        const SceneObject* owner = nullptr;  // none while the record is free
        Slot first = kNone;
        Slot last = kNone;
        std::uint32_t bodies = 0;
    };
    struct Link {
        Index record = kNone;
        Slot previous = kNone;
        Slot next = kNone;
    };

    Index Find(const SceneObject& object) const;
    Index Open(SceneObject& object);
    void CloseIfEmpty(Index record);

    SystemBadge badge_;
    std::vector<Record> records_;
    std::vector<Index> freeRecords_;
    std::vector<Link> links_;  // by collider slot
};

}  // namespace engine
