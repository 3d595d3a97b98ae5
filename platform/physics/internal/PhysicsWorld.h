#pragma once
// What the physics of one engine keeps: the registered colliders in a spatial grid with their
// poses and flags, the rigid bodies, and the trigger contacts; private to the physics.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/internal/OwnerRecords.h"
#include "platform/physics/internal/SlotList.h"
#include "platform/physics/internal/SpatialGrid.h"
#include "platform/physics/internal/TriggerContacts.h"
#include "platform/reflect/Math.h"
#include "platform/reflect/Ref.h"

namespace engine {

class Collider;
class Engine;
class RigidBody;
class SceneObject;

class PhysicsWorld {
public:
    PhysicsWorld(float cellSize, SystemBadge badge);

    void FixedStep(Engine& engine);
    bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, RayHit& hit);
    void SyncTransforms(Engine& engine);

    Vector3 Gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity) { gravity_ = gravity; }
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    std::size_t ColliderCount() const { return entries_.size() - freeSlots_.size(); }
    std::size_t ContactCount() const { return contacts_.Count(); }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ShapeChanged(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Forget(RigidBody& body);

private:
    // The local placement of one object of a collider's hierarchy, at the last sync.
    struct LocalPose {
        const SceneObject* object = nullptr;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    static_assert(sizeof(LocalPose) == sizeof(void*) + 10 * sizeof(float), "compared bytewise: no padding");

    // The placements up a collider's hierarchy at the last sync, kept in place so the check
    // reads no other memory than the objects themselves. Deeper hierarchies than this count
    // as moved whenever they are checked.
    static constexpr std::size_t kPoseLevels = 4;
    struct Pose {
        std::array<LocalPose, kPoseLevels> levels;
        std::uint8_t count = 0;  // kPoseLevels + 1: too deep to keep
    };

    // What the physics knows of one registered collider; its slot is its grid item. The slot
    // of a removed collider holds none until a new collider takes it.
    struct Entry {
        // What a query reads first, together.
        Collider* collider = nullptr;
        const SceneObject* owner = nullptr;
        std::uint64_t id = 0;
        std::uint32_t stamp = 0;  // the last query that visited it
        bool trigger = false;
        bool unplaced = false;  // its placement is not finite: out of the grid, queries and contacts
        ColliderShape shape;
        Bounds bounds;
        // What the syncs read.
        SpatialGrid::CellRange cells;
        Pose pose;  // the collider's object first, then its ancestors
    };

    static bool PoseUnchanged(const SceneObject& object, const Pose& pose);
    static void CapturePose(const SceneObject& object, Pose& out);
    enum class RefreshCondition : bool { IfMoved, Always };
    void Refresh(std::size_t slot, RefreshCondition condition);
    void RefreshBeforeQuery();
    void RefreshCollidersOn(const SceneObject& object);
    void RefreshEveryCollider();
    std::size_t NewSlot();
    void MarkDynamic(const SceneObject& object, bool dynamic);
    void IntegrateBodies(float dt);
    void FindTouchingPairs();
    void NoteTouching(const Entry& a, const Entry& b);
    void DeliverTriggerContacts();

    SpatialGrid grid_;
    std::vector<Entry> entries_;
    std::vector<std::size_t> freeSlots_;  // the slots of removed colliders, for the next ones
    OwnerRecords owners_;                 // the colliders and bodies of each object
    std::vector<SceneObject*> moved_;     // reused buffer of the objects that moved
    // The slots of the colliders that are:
    SlotList registered_;  // registered, in the order they came
    SlotList pending_;     // enabled or reshaped since the last sync
    SlotList dynamic_;     // on a rigid body: brought up to date before every query
    SlotList changed_;     // placed anew since the last contact update
    // The registered bodies by their slot (the last one takes the slot of one that leaves),
    // each with its owner's record, and the order they move in (the order they came in).
    struct BodyEntry {
        RigidBody* body;
        OwnerRecords::Index owner;
    };
    std::vector<BodyEntry> bodies_;
    SlotList bodyOrder_;
    TriggerContacts contacts_;
    // The last contact update's findings, kept so that a step allocates nothing.
    std::vector<TriggerContacts::Id> changedIds_;
    std::vector<TriggerContacts::Pair> touching_;
    std::vector<std::pair<Collider*, Collider*>> touchingColliders_;  // in the order of each pair
    Vector3 gravity_ = PhysicsSystem::kDefaultGravity;
    bool queriesHitTriggers_ = true;
    std::uint32_t stamp_ = 0;
};

}  // namespace engine
