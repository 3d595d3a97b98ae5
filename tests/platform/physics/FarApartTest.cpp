// Colliders far apart, huge, or placed at no finite position: every query stays bounded by
// the colliders it can touch, and a collider without a finite placement is left out.
#include <gtest/gtest.h>

#include <limits>

#include "tests/platform/physics/PhysicsWorld.h"

using engine::Vector3;

namespace {

class FarApartTest : public physics_tests::PhysicsTest {};

TEST_F(FarApartTest, QueriesBetweenFarAndHugeCollidersEnd) {
    Box("near", {0, 0, 0});
    Box("far", {300000, 300000, 300000});
    auto huge = Box("huge", {60000, 60000, 60000});  // spans 10000 to 110000 on each axis
    huge->Transform().SetLocalScale({100000, 100000, 100000});
    auto trigger = Sphere("trigger", {3, 0, 0}, 0.5f);
    trigger->SetIsTrigger(true);
    engine->Step(0.02);  // the first fixed step places all of them and updates the contacts
    EXPECT_EQ(HitName({0, 5, 0}, {0, -1, 0}), "near");
    EXPECT_EQ(HitName({3, 5, 0}, {0, -1, 0}), "trigger");
    EXPECT_EQ(HitName({300000, 300010, 300000}, {0, -1, 0}), "far");
    EXPECT_EQ(HitName({5, 5, 5}, Vector3{1, 1, 1} * (1 / 1.7320508f)), "huge");
    EXPECT_EQ(HitName({200000, 200000, 200000}, Vector3{1, 1, 1} * (1 / 1.7320508f)), "far");
    EXPECT_EQ(HitName({60000, 60000, 200000}, {0, 0, -1}), "huge");
}

TEST_F(FarApartTest, AColliderWithoutAFinitePlacementIsLeftOutOnce) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    auto box = Box("lost", {0, 0, 0});
    Box("far", {300000, 0, 0});
    engine->Step(0.02);
    ASSERT_EQ(HitName({0, 5, 0}, {0, -1, 0}), "lost");
    const std::string warning =
        "the collider on 'lost' has a position, rotation or scale that is not a finite number; it is left out of "
        "queries and contacts until it is placed again";
    for (const Vector3 bad : {Vector3{kNaN, 0, 0}, Vector3{0, kInf, 0}}) {
        box->Transform().SetPosition(bad);
        engine->Step(0.02);
        box->Transform().SetLocalScale({1, kNaN, 1});
        engine->Step(0.02);
        EXPECT_EQ(HitName({0, 5, 0}, {0, -1, 0}), "");
        EXPECT_EQ(HitName({-10, 0, 0}, {1, 0, 0}), "far");
        EXPECT_EQ(log->Count(engine::LogLevel::Warning, warning), 1u);
        box->Transform().SetPosition({0, 0, 0});
        box->Transform().SetLocalScale({1, 1, 1});
        engine->Step(0.02);
        EXPECT_EQ(HitName({0, 5, 0}, {0, -1, 0}), "lost");
        log->Clear();
    }
}

// Every object of a deep chain moved since the last step: the sync walks each collider's
// placement once, not once per moved ancestor (which would never end at this depth).
TEST_F(FarApartTest, ADeepChainOfMovedObjectsIsSyncedOnce) {
    engine::Ref<engine::SceneObject> parent = engine::SceneObject::Create("link 0");
    for (int depth = 1; depth < 150000; ++depth) {
        parent = engine::SceneObject::Create("link", parent);
        parent->Transform().SetLocalPosition({0, 0, 0});
    }
    Box("deepest", {2, 0, 0}, 0, parent);
    engine->Step(0.02);
    EXPECT_EQ(HitName({2, 5, 0}, {0, -1, 0}), "deepest");
}

}  // namespace
