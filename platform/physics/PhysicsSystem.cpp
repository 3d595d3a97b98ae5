#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {

// Every engine gets its physics as it is made, so fixed steps run it from the first frame.
[[maybe_unused]] const bool kInstalled = (Engine::AddExtension([](Engine& e) { PhysicsSystem::Of(e); }), true);

// After the entry in `removed` went away and the last one took its slot.
void RenumberSlots(std::vector<std::size_t>& slots, std::size_t removed, std::size_t last) {
    std::erase(slots, removed);
    std::replace(slots.begin(), slots.end(), last, removed);
}

void SendTriggerEnter(const SceneObject& object, const Ref<Collider>& other) {
    const std::vector<std::shared_ptr<Component>> components = object.Components();
    for (const auto& c : components) {
        if (!other) return;
        if (!c->IsDestroyed() && c->Awoken()) Engine::Guarded([&] { c->OnTriggerEnter(*other); });
    }
}

}  // namespace

PhysicsSystem::PhysicsSystem(float cellSize) : grid_(cellSize) {}

PhysicsSystem& PhysicsSystem::Of(Engine& engine) {
    if (auto* system = engine.FindSystem<PhysicsSystem>()) return *system;
    auto system = std::make_shared<PhysicsSystem>();
    engine.AddSystem(system);
    return *system;
}

void PhysicsSystem::FixedStep(Engine& engine) {
    IntegrateBodies(static_cast<float>(engine.Time().fixedDeltaTime));
    FollowMovedObjects(engine);
    DeliverTriggerContacts();
}

void PhysicsSystem::FollowMovedObjects(Engine& engine) {
    RefreshBeforeQuery();
    // Only colliders under an object that moved since the last step can have moved.
    for (const auto& moved : engine.TakeMovedObjects()) {
        if (!moved) continue;
        for (const auto& collider : moved->GetComponentsInChildren<Collider>(true))
            if (collider->Slot() != Collider::kUnregistered) Refresh(collider->Slot(), false);
    }
}

// Registration.

void PhysicsSystem::Add(Collider& collider) {
    if (collider.Slot() != Collider::kUnregistered) return;
    const std::size_t slot = entries_.size();
    Entry& entry = entries_.emplace_back();
    entry.collider = &collider;
    entry.owner = &collider.Owner();
    entry.id = collider.InstanceId();
    entry.dynamic = HasBody(collider.Owner());
    entry.pending = true;
    collider.SetSlot(slot);
    Refresh(slot, true);
    pendingSlots_.push_back(slot);
    if (entry.dynamic) dynamicSlots_.push_back(slot);
}

void PhysicsSystem::Remove(Collider& collider) {
    const std::size_t slot = collider.Slot();
    if (slot == Collider::kUnregistered) return;
    grid_.Move(slot, entries_[slot].cells, {});
    contacts_.Forget(entries_[slot].id);
    const std::size_t last = entries_.size() - 1;
    if (slot != last) {
        grid_.Renumber(last, slot, entries_[last].cells);
        entries_[slot] = std::move(entries_[last]);
        entries_[slot].collider->SetSlot(slot);
    }
    entries_.pop_back();
    collider.SetSlot(Collider::kUnregistered);
    RenumberSlots(pendingSlots_, slot, last);
    RenumberSlots(dynamicSlots_, slot, last);
}

void PhysicsSystem::ShapeChanged(Collider& collider) {
    const std::size_t slot = collider.Slot();
    if (slot == Collider::kUnregistered || entries_[slot].pending) return;
    entries_[slot].pending = true;
    pendingSlots_.push_back(slot);
}

void PhysicsSystem::Add(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end()) return;
    bodies_.push_back(&body);
    MarkDynamic(body.Owner(), true);
}

void PhysicsSystem::Remove(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) return;
    Forget(body);
    MarkDynamic(body.Owner(), HasBody(body.Owner()));
}

void PhysicsSystem::Forget(Rigidbody& body) { std::erase(bodies_, &body); }

bool PhysicsSystem::HasBody(const SceneObject& object) const {
    return std::any_of(bodies_.begin(), bodies_.end(), [&](const Rigidbody* b) { return &b->Owner() == &object; });
}

void PhysicsSystem::MarkDynamic(const SceneObject& object, bool dynamic) {
    for (const auto& collider : object.GetComponents<Collider>()) {
        const std::size_t slot = collider->Slot();
        if (slot == Collider::kUnregistered || entries_[slot].dynamic == dynamic) continue;
        entries_[slot].dynamic = dynamic;
        if (dynamic) dynamicSlots_.push_back(slot);
        else std::erase(dynamicSlots_, slot);
    }
}

// Keeping the grid up to date.

bool PhysicsSystem::PoseUnchanged(const SceneObject& object, const Pose& pose) {
    std::size_t level = 0;
    for (const SceneObject* o = &object; o; o = o->ParentObject(), ++level) {
        if (level == pose.count || level == kPoseLevels) return false;
        const engine::Transform& t = o->Transform();
        const LocalPose now{o, t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
        // Compared bit for bit: any write that changes a value counts, and is cheap to see.
        if (std::memcmp(&now, &pose.levels[level], sizeof now) != 0) return false;
    }
    return level == pose.count;
}

void PhysicsSystem::CapturePose(const SceneObject& object, Pose& out) {
    out.count = 0;
    for (const SceneObject* o = &object; o; o = o->ParentObject()) {
        if (out.count == kPoseLevels) {
            out.count = kPoseLevels + 1;
            return;
        }
        const engine::Transform& t = o->Transform();
        out.levels[out.count++] = {o, t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    }
}

void PhysicsSystem::Refresh(std::size_t slot, bool force) {
    Entry& entry = entries_[slot];
    entry.layer = entry.owner->Layer();
    if (!force && PoseUnchanged(*entry.owner, entry.pose)) return;
    entry.trigger = entry.collider->IsTrigger();
    CapturePose(*entry.owner, entry.pose);
    entry.shape = entry.collider->WorldShape();
    const SpatialGrid::CellRange cells = grid_.RangeOf(entry.shape.WorldBounds());
    grid_.Move(static_cast<SpatialGrid::Item>(slot), entry.cells, cells);
    entry.cells = cells;
}

void PhysicsSystem::RefreshBeforeQuery() {
    for (std::size_t slot : pendingSlots_) {
        Refresh(slot, true);
        entries_[slot].pending = false;
    }
    pendingSlots_.clear();
    for (std::size_t slot : dynamicSlots_) Refresh(slot, false);
}

void PhysicsSystem::SyncTransforms() {
    RefreshBeforeQuery();
    for (std::size_t slot = 0; slot < entries_.size(); ++slot) Refresh(slot, false);
}

void PhysicsSystem::IntegrateBodies(float dt) {
    for (Rigidbody* body : bodies_) body->Integrate(gravity_, dt);
}

// Queries.

bool PhysicsSystem::Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit) {
    RefreshBeforeQuery();
    const std::uint32_t stamp = ++stamp_;
    const Entry* nearest = nullptr;
    float bestDistance = maxDistance;
    Vector3 bestPoint, bestNormal;
    grid_.Traverse(ray, maxDistance, [&](SpatialGrid::Item item) {
        Entry& entry = entries_[item];
        if (entry.stamp == stamp) return Physics::kInfinity;
        entry.stamp = stamp;
        if (!mask.Contains(entry.layer) || (entry.trigger && !queriesHitTriggers_)) return Physics::kInfinity;
        float distance;
        Vector3 point, normal;
        if (!entry.shape.IntersectRay(ray, bestDistance, distance, point, normal)) return Physics::kInfinity;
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

// Trigger contacts.

std::vector<TriggerContacts::Pair> PhysicsSystem::TouchingPairs() {
    std::vector<TriggerContacts::Pair> pairs;
    for (Entry& trigger : entries_) {
        if (!trigger.trigger) continue;
        const std::uint32_t stamp = ++stamp_;
        trigger.stamp = stamp;
        grid_.Query(trigger.shape.WorldBounds(), [&](SpatialGrid::Item item) {
            Entry& other = entries_[item];
            if (other.stamp == stamp) return;
            other.stamp = stamp;
            if (trigger.shape.Overlaps(other.shape)) pairs.push_back(TriggerContacts::MakePair(trigger.id, other.id));
        });
    }
    return pairs;
}

void PhysicsSystem::DeliverTriggerContacts() {
    const std::vector<TriggerContacts::Pair> started = contacts_.Update(TouchingPairs());
    if (started.empty()) return;
    std::unordered_map<std::uint64_t, Ref<Collider>> byId;
    for (const Entry& entry : entries_) byId.emplace(entry.id, Ref<Collider>(entry.collider));
    // Resolved before any handler runs: handlers may remove colliders.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> contacts;
    for (const auto& [a, b] : started) contacts.emplace_back(byId[a], byId[b]);
    for (const auto& [a, b] : contacts) {
        if (a && b) SendTriggerEnter(a->Owner(), b);
        if (a && b) SendTriggerEnter(b->Owner(), a);
    }
}

}  // namespace engine
