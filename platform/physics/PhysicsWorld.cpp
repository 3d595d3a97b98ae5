/*
 * Keeps colliders and rigid bodies in numbered slots and runs the fixed step, raycasts and trigger
 * contacts over them. A collider is added as pending; a refresh reads its transform, stores its
 * world shape and bounds, moves it in the grid and marks it changed. Raycasts refresh the pending
 * and dynamic colliders first, and a fixed step also those under moved objects. The changed list
 * gathers across refreshes until the fixed step turns it into touching pairs and calls the
 * handlers of pairs that started. Slots are reused, so contacts go by instance id.
 */
#include "platform/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/Invariant.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace engine {

namespace {

void SendTriggerEnter(const SceneObject& object, const Ref<Collider>& other) {
    // A copy that shares ownership, taken before a handler runs, so a handler may add or remove
    // components without upsetting the loop. The object itself is not read again.
    const std::vector<std::shared_ptr<Component>> components = object.Components();
    for (const auto& c : components) {
        if (!other) return;
        if (!c->IsDestroyed() && c->Created()) Engine::Guarded([&] { c->OnContact(*other); });
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(float cellSize, SystemBadge badge) : grid_(cellSize), owners_(badge) {}

// Bodies move first so that the sync sees their new positions, and contacts come last so that they
// are tested on the shapes just refreshed.
void PhysicsWorld::FixedStep(Engine& engine) {
    IntegrateBodies(static_cast<float>(engine.Time().fixedStep));
    SyncTransforms(engine);
    DeliverTriggerContacts();
}

// Registration.

void PhysicsWorld::Add(Collider& collider) {
    const bool unregistered = collider.Slot() == Collider::kUnregistered;
    DROPSTEP_INVARIANT(unregistered, "a collider is registered with the physics once");
    if (!unregistered) return;
    const std::size_t slot = NewSlot();
    Entry& entry = entries_[slot];
    entry.collider = &collider;
    entry.owner = &collider.Owner();
    entry.id = collider.InstanceId();
    collider.SetSlot({}, slot);
    owners_.AddCollider(collider.Owner(), static_cast<OwnerRecords::Slot>(slot));
    registered_.Add(static_cast<SlotList::Slot>(slot));
    // Placed in the grid by the refresh before the next query or contact update.
    pending_.Add(static_cast<SlotList::Slot>(slot));
    if (owners_.HasBody(*entry.owner)) dynamic_.Add(static_cast<SlotList::Slot>(slot));
}

void PhysicsWorld::Remove(Collider& collider) {
    const std::size_t slot = collider.Slot();
    if (slot == Collider::kUnregistered) return;  // never registered, or already removed
    const bool known = slot < entries_.size() && entries_[slot].collider == &collider;
    DROPSTEP_INVARIANT(known, "a registered collider's slot holds that collider");
    if (!known) return;
    Entry& removed = entries_[slot];
    // Uses the cell range from the last refresh, the one the grid lists the slot under; a collider
    // not yet refreshed has an empty range and nothing to erase.
    grid_.Move(static_cast<SpatialGrid::Item>(slot), removed.cells, {});
    contacts_.Forget(removed.id);
    for (SlotList* list : {&registered_, &pending_, &dynamic_, &changed_})
        list->Remove(static_cast<SlotList::Slot>(slot));
    owners_.RemoveCollider(static_cast<OwnerRecords::Slot>(slot));
    // The slot waits for the next collider.
    removed.collider = nullptr;
    freeSlots_.push_back(slot);
    collider.SetSlot({}, Collider::kUnregistered);
}

std::size_t PhysicsWorld::NewSlot() {
    if (freeSlots_.empty()) {
        entries_.emplace_back();
        return entries_.size() - 1;
    }
    const std::size_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    entries_[slot] = Entry{};
    return slot;
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    if (collider.Slot() != Collider::kUnregistered) pending_.Add(static_cast<SlotList::Slot>(collider.Slot()));
}

void PhysicsWorld::Add(RigidBody& body) {
    if (body.Slot() != RigidBody::kUnregistered) return;
    const std::size_t slot = bodies_.size();
    bodies_.push_back({&body, owners_.AddBody(body.Owner())});
    bodyOrder_.Add(static_cast<SlotList::Slot>(slot));
    body.SetSlot({}, slot);
    MarkDynamic(body.Owner(), true);
}

void PhysicsWorld::Remove(RigidBody& body) {
    if (body.Slot() == RigidBody::kUnregistered) return;
    Forget(body);
    // Asked after Forget has dropped this body's record, so the object's colliders stay dynamic
    // only if another body remains on it.
    MarkDynamic(body.Owner(), owners_.HasBody(body.Owner()));
}

void PhysicsWorld::Forget(RigidBody& body) {
    const std::size_t slot = body.Slot();
    if (slot == RigidBody::kUnregistered) return;
    const bool known = slot < bodies_.size() && bodies_[slot].body == &body;
    DROPSTEP_INVARIANT(known, "a registered body's slot holds that body");
    if (!known) return;
    owners_.RemoveBody(bodies_[slot].owner);
    // The last body takes the freed slot, keeping its place in the order.
    const std::size_t last = bodies_.size() - 1;
    bodyOrder_.Remove(static_cast<SlotList::Slot>(slot));
    // Must follow the Remove above, which frees the number. With bodies 0, 1, 2 in order,
    // forgetting 0 gives body 2 slot 0, yet it still integrates after body 1. When the last body
    // itself goes, it is no longer listed and this does nothing.
    bodyOrder_.Renumber(static_cast<SlotList::Slot>(last), static_cast<SlotList::Slot>(slot));
    if (slot != last) {
        bodies_[slot] = bodies_[last];
        bodies_[slot].body->SetSlot({}, slot);
    }
    bodies_.pop_back();
    body.SetSlot({}, RigidBody::kUnregistered);
}

void PhysicsWorld::MarkDynamic(const SceneObject& object, bool dynamic) {
    owners_.ForEachCollider(object, [&](std::size_t slot) {
        if (dynamic)
            dynamic_.Add(static_cast<SlotList::Slot>(slot));
        else
            dynamic_.Remove(static_cast<SlotList::Slot>(slot));
    });
}

// Keeping the grid up to date.

bool PhysicsWorld::PoseUnchanged(const SceneObject& object, const Pose& pose) {
    std::size_t level = 0;
    for (const SceneObject* o = &object; o; o = o->ParentObject(), ++level) {
        // A chain longer than the captured one, or than kPoseLevels, counts as moved. Since the
        // object pointer is compared as well, a new parent is noticed even when its local values
        // are equal.
        if (level == pose.count || level == kPoseLevels) return false;
        const engine::Transform& t = o->Transform();
        const LocalPose now{o, t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
        // Compared bit for bit: any write that changes a value counts, and is cheap to see.
        if (std::memcmp(&now, &pose.levels[level], sizeof now) != 0) return false;
    }
    return level == pose.count;
}

void PhysicsWorld::CapturePose(const SceneObject& object, Pose& out) {
    out.count = 0;
    for (const SceneObject* o = &object; o; o = o->ParentObject()) {
        if (out.count == kPoseLevels) {
            // One more than the array holds marks a chain too deep to store. PoseUnchanged then
            // returns false each time, so such a collider is refreshed at every check.
            out.count = kPoseLevels + 1;
            return;
        }
        const engine::Transform& t = o->Transform();
        out.levels[out.count++] = {o, t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    }
}

// Always is for pending colliders, whose shape may be new although the pose is the same; IfMoved
// stops early when the captured pose still matches.
void PhysicsWorld::Refresh(std::size_t slot, RefreshCondition condition) {
    Entry& entry = entries_[slot];
    if (condition == RefreshCondition::IfMoved && PoseUnchanged(*entry.owner, entry.pose)) return;
    entry.trigger = entry.collider->IsTrigger();
    CapturePose(*entry.owner, entry.pose);
    entry.shape = entry.collider->WorldShape();
    entry.bounds = entry.shape.WorldBounds();
    const bool unplaced = !entry.bounds.IsFinite();
    // Warns only on the change from placed to unplaced, so a collider that stays unplaced is
    // reported once, and again only after it was finite in between.
    if (unplaced && !entry.unplaced)
        Log::Warning("the collider on '" + entry.owner->Name() +
                     "' has a position, rotation or scale that is not a finite number; it is left out of "
                     "queries and contacts until it is placed again");
    entry.unplaced = unplaced;
    const SpatialGrid::CellRange cells = unplaced ? SpatialGrid::CellRange{} : grid_.RangeOf(entry.bounds);
    grid_.Move(static_cast<SpatialGrid::Item>(slot), entry.cells, cells);
    // Stored only after the move, which needs the old range to find the slot's present cells.
    entry.cells = cells;
    changed_.Add(static_cast<SlotList::Slot>(slot));
}

void PhysicsWorld::RefreshBeforeQuery() {
    pending_.ForEach([&](std::size_t slot) { Refresh(slot, RefreshCondition::Always); });
    pending_.Clear();
    dynamic_.ForEach([&](std::size_t slot) { Refresh(slot, RefreshCondition::IfMoved); });
}

void PhysicsWorld::SyncTransforms(Engine& engine) {
    RefreshBeforeQuery();
    // Only colliders under an object that moved since the last sync can have moved. The walks
    // stop once they have visited as many objects as there are colliders, and every collider
    // is refreshed instead: a deep chain of moved objects would otherwise be walked once per
    // moved ancestor.
    engine.TakeMovedObjects(moved_);
    // With 3 colliders, three objects may be visited; a fourth ends the walk and every registered
    // collider has its pose checked instead.
    std::size_t budget = ColliderCount();
    for (const SceneObject* moved : moved_) {
        const IterationDecision walk = moved->VisitSubtree(IncludeInactive::Yes, [&](const SceneObject& object) {
            if (budget == 0) return IterationDecision::Break;
            --budget;
            RefreshCollidersOn(object);
            return IterationDecision::Continue;
        });
        if (walk == IterationDecision::Break) return RefreshEveryCollider();
    }
}

void PhysicsWorld::RefreshEveryCollider() {
    registered_.ForEach([&](std::size_t slot) { Refresh(slot, RefreshCondition::IfMoved); });
}

void PhysicsWorld::RefreshCollidersOn(const SceneObject& object) {
    owners_.ForEachCollider(object, [&](std::size_t slot) { Refresh(slot, RefreshCondition::IfMoved); });
}

void PhysicsWorld::IntegrateBodies(float dt) {
    bodyOrder_.ForEach([&](std::size_t slot) { bodies_[slot].body->Integrate(gravity_, dt); });
}

// Queries.

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask, RayHit& hit) {
    RefreshBeforeQuery();
    const std::uint32_t stamp = ++stamp_;
    const Entry* nearest = nullptr;
    float bestDistance = maxDistance;
    Vector3 bestPoint, bestNormal;
    grid_.Traverse(ray, maxDistance, [&](SpatialGrid::Item item) {
        Entry& entry = entries_[item];
        // A collider spanning several cells is met once per cell but tested once per raycast.
        // Infinity tells the grid that this visit adds no hit; the grid still holds the distance
        // from the first visit.
        if (entry.stamp == stamp) return Physics::kInfinity;
        entry.stamp = stamp;
        if ((entry.trigger && !queriesHitTriggers_) || !mask.Contains(entry.owner->Layer())) return Physics::kInfinity;
        float distance;
        Vector3 point, normal;
        if (!entry.shape.IntersectRay(ray, bestDistance, distance, point, normal)) return Physics::kInfinity;
        // The first hit is taken even at exactly the maximum distance, where the comparison alone
        // would refuse it; on a tie the collider found first stays.
        if (!nearest || distance < bestDistance) {
            nearest = &entry;
            bestDistance = distance;
            bestPoint = point;
            bestNormal = normal;
        }
        return distance;
    });
    if (!nearest) return false;
    hit.collider = Ref<Collider>(nearest->collider);
    hit.sceneObject = nearest->collider->OwnerRef();
    hit.point = bestPoint;
    hit.normal = bestNormal;
    hit.distance = bestDistance;
    return true;
}

// Trigger contacts: a pair can start or end touching only when one of its colliders was
// placed anew, so only those are looked at.

void PhysicsWorld::FindTouchingPairs() {
    changedIds_.clear();
    touching_.clear();
    touchingColliders_.clear();
    changed_.ForEach([&](std::size_t slot) {
        Entry& entry = entries_[slot];
        changedIds_.push_back(entry.id);  // an unplaced collider's contacts end
        if (entry.unplaced) return;
        // A fresh stamp for each changed collider, set on its own entry first so that it does not
        // pair with itself.
        const std::uint32_t stamp = ++stamp_;
        entry.stamp = stamp;
        grid_.Query(entry.bounds, [&](SpatialGrid::Item item) {
            Entry& other = entries_[item];
            if (other.stamp == stamp) return;
            other.stamp = stamp;
            if ((entry.trigger || other.trigger) && entry.shape.Overlaps(other.shape)) NoteTouching(entry, other);
        });
    });
    changed_.Clear();
}

// Stores the smaller id first, so a pair found from both sides, when both colliders changed, reads
// the same. The two lists grow together: index i in one names the same contact as index i in the
// other.
void PhysicsWorld::NoteTouching(const Entry& a, const Entry& b) {
    const bool inOrder = a.id < b.id;
    touching_.push_back(inOrder ? TriggerContacts::Pair{a.id, b.id} : TriggerContacts::Pair{b.id, a.id});
    touchingColliders_.emplace_back(inOrder ? a.collider : b.collider, inOrder ? b.collider : a.collider);
}

void PhysicsWorld::DeliverTriggerContacts() {
    // Refreshes made by raycasts or syncs since the last step also fill this list, so their
    // contacts are delivered here and not at the time of the query.
    if (changed_.Empty()) return;
    FindTouchingPairs();
    const std::vector<std::size_t>& started = contacts_.Update(changedIds_, touching_);
    if (started.empty()) return;
    // Resolved before any handler runs: handlers may remove colliders.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> contacts;
    for (std::size_t i : started)
        contacts.emplace_back(Ref<Collider>(touchingColliders_[i].first), Ref<Collider>(touchingColliders_[i].second));
    for (const auto& [a, b] : contacts) {
        // Both are checked again before the second call, because a handler in the first may have
        // destroyed either collider.
        if (a && b) SendTriggerEnter(a->Owner(), b);
        if (a && b) SendTriggerEnter(b->Owner(), a);
    }
}

}  // namespace engine
