// The physics finds the colliders and bodies of an object through the index the object holds.
// These tests check the chains through every change, and that an index left on an object, or
// on a new object made at a freed object's address, never names another object's record.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/internal/OwnerRecords.h"

namespace {

using Slot = engine::OwnerRecords::Slot;

struct TestSystem : engine::EngineSystem {
    static engine::SystemBadge MakeBadge() { return Badge(); }
};

std::vector<Slot> CollidersOn(const engine::OwnerRecords& records, const engine::SceneObject& object) {
    std::vector<Slot> slots;
    records.ForEachCollider(object, [&](Slot slot) { slots.push_back(slot); });
    return slots;
}

TEST(OwnerRecordsTest, ChainsKeepTheOrderCollidersCameInThroughRemovals) {
    engine::OwnerRecords records(TestSystem::MakeBadge());
    engine::SceneObject a("a"), b("b");
    for (Slot slot : {0u, 1u, 2u, 3u}) records.AddCollider(a, slot);
    records.AddCollider(b, 4);
    records.RemoveCollider(0);  // the first
    records.RemoveCollider(2);  // one in the middle
    EXPECT_EQ(CollidersOn(records, a), (std::vector<Slot>{1, 3}));
    records.RemoveCollider(3);  // the last
    records.AddCollider(a, 5);
    EXPECT_EQ(CollidersOn(records, a), (std::vector<Slot>{1, 5}));
    EXPECT_EQ(CollidersOn(records, b), (std::vector<Slot>{4}));
}

TEST(OwnerRecordsTest, AnObjectWithNeitherCollidersNorBodiesHasNoRecord) {
    engine::OwnerRecords records(TestSystem::MakeBadge());
    engine::SceneObject a("a"), b("b");
    records.AddCollider(a, 0);
    const auto body = records.AddBody(a);
    records.RemoveCollider(0);
    EXPECT_TRUE(records.HasBody(a));
    records.RemoveBody(body);
    EXPECT_FALSE(records.HasBody(a));
    // The freed record goes to the next object; the index a still holds no longer names it.
    records.AddCollider(b, 1);
    EXPECT_TRUE(CollidersOn(records, a).empty());
    EXPECT_EQ(CollidersOn(records, b), (std::vector<Slot>{1}));
}

TEST(OwnerRecordsTest, ANewObjectAtAFreedObjectsAddressStartsWithoutColliders) {
    engine::OwnerRecords records(TestSystem::MakeBadge());
    struct alignas(engine::SceneObject) Storage {
        std::byte bytes[sizeof(engine::SceneObject)];
    };
    const auto storage = std::make_unique<Storage>();
    auto* first = new (storage->bytes) engine::SceneObject("first");
    records.AddCollider(*first, 0);
    first->~SceneObject();  // its collider leaves later, as from a component outliving it
    auto* second = new (storage->bytes) engine::SceneObject("second");
    EXPECT_TRUE(CollidersOn(records, *second).empty());
    records.AddCollider(*second, 1);
    records.RemoveCollider(0);
    EXPECT_EQ(CollidersOn(records, *second), (std::vector<Slot>{1}));
    second->~SceneObject();
}

}  // namespace
