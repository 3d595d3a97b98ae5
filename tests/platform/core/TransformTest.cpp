/*
 * Checks object placement, hierarchy, seeded random numbers and per-frame input on the fixture's
 * engine. The transform tests set world or local values and read them back within a small
 * tolerance, because rotations bring floating-point error. The final test covers the list of moved
 * objects, which transform and parent changes fill and the caller empties.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public testing_support::EngineTest {};

TEST_F(TransformTest, WorldPlacementComposesThroughParents) {
    auto parent = MakeObject("parent");
    auto child = MakeObject("child", parent);
    parent->Transform().SetLocalPosition({1, 0, 0});
    parent->Transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->Transform().SetLocalScale({2, 2, 2});
    child->Transform().SetLocalPosition({0, 0, 1});
    // The local (0,0,1) is scaled to (0,0,2), turned by 90 degrees to (2,0,0), then shifted by the
    // parent's (1,0,0).
    ExpectNear(child->Transform().Position(), {3, 0, 0});
    child->Transform().SetPosition({1, 5, 0});
    ExpectNear(child->Transform().Position(), {1, 5, 0});
    // Setting a world position runs the chain backwards: (1,5,0) less (1,0,0) is (0,5,0), which
    // the turn about y leaves alone and the scale halves.
    ExpectNear(child->Transform().LocalPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, TranslateMovesInOwnOrWorldAxes) {
    auto o = MakeObject();
    o->Transform().SetRotation(Quaternion::Euler(0, 90, 0));
    o->Transform().Translate({0, 0, 1});
    // After the 90 degree turn the object's own z axis points along world x.
    ExpectNear(o->Transform().Position(), {1, 0, 0});
    o->Transform().Translate({0, 0, 1}, engine::Space::World);
    ExpectNear(o->Transform().Position(), {1, 0, 1});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsWorldPlacement) {
    auto a = MakeObject("a");
    auto b = MakeObject("b");
    a->Transform().SetPosition({5, 0, 0});
    b->Transform().SetPosition({1, 1, 1});
    b->SetParent(a, engine::KeepWorldPlacement::Yes);
    ExpectNear(b->Transform().Position(), {1, 1, 1});
    // Detaching with the world placement kept puts b back at (1,1,1), so the next call can reread
    // those numbers as an offset from a: 5 + 1 = 6.
    b->SetParent(nullptr, engine::KeepWorldPlacement::Yes);
    b->SetParent(a, engine::KeepWorldPlacement::No);
    ExpectNear(b->Transform().Position(), {6, 1, 1});
    // b is a child of a by now, so this would close a cycle.
    EXPECT_THROW(a->SetParent(b), engine::InvalidOperationError);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    auto parent = MakeObject("p");
    auto first = MakeObject("1", parent);
    auto second = MakeObject("2", parent);
    EXPECT_EQ(second->SiblingIndex(), 1u);
    second->SetAsFirstSibling();
    EXPECT_EQ(parent->Child(0), second);
    second->SetAsLastSibling();
    EXPECT_EQ(parent->Child(1), second);
    EXPECT_EQ(parent->FindChild("1"), first);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const Vector3 angles{10, 20, 30};
    ExpectNear(Quaternion::Euler(angles.x, angles.y, angles.z).EulerAngles(), angles);
}

TEST_F(TransformTest, RandomIsSeededAndRangesExcludeTheUpperBound) {
    engine::Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(engine::Random::Range(0, 3));
    engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(engine::Random::Range(0, 3), first[i]);
    EXPECT_EQ(*std::max_element(first.begin(), first.end()), 2);
    // An empty range gives its lower bound.
    EXPECT_EQ(engine::Random::Range(4, 4), 4);
}

TEST_F(TransformTest, APressIsVisibleForExactlyOneFrame) {
    engine->Input().QueuePrimaryPress();
    // A queued press shows only after the next step.
    EXPECT_FALSE(engine::Input::GetPrimaryPressDown());
    engine->Step(0.01);
    EXPECT_TRUE(engine::Input::GetPrimaryPressDown());
    engine->Step(0.01);
    EXPECT_FALSE(engine::Input::GetPrimaryPressDown());
}

}  // namespace

namespace {

TEST_F(TransformTest, MovedObjectsAreCollectedOnceUntilTaken) {
    auto parent = MakeObject("p");
    auto child = MakeObject("c", parent);
    std::vector<engine::Ref<engine::SceneObject>> moved;
    // Drains whatever creating the objects recorded, so the counts below come from the moves
    // alone.
    engine->TakeMovedObjects(moved);
    parent->Transform().SetPosition({1, 0, 0});
    parent->Transform().Translate({1, 0, 0});
    engine->TakeMovedObjects(moved);
    // Two changes give one entry, and the child is not listed although its world position moved
    // too.
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], parent);
    engine->TakeMovedObjects(moved);
    EXPECT_TRUE(moved.empty());
    child->SetParent(nullptr);
    engine->TakeMovedObjects(moved);
    EXPECT_EQ(moved.size(), 1u);
}

}  // namespace
