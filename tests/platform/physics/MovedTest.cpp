// The physics follows the objects the engine records as moved: those removed after moving
// are gone from it, the others are found where they now stand.
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsWorld.h"

namespace {

using engine::Vector3;

class MovedTest : public physics_tests::PhysicsTest {
protected:
    // The ray starts 2 above the point and is 5 long: for a point at y = 0 it runs from y = 2 down
    // to y = -3.
    std::string Below(Vector3 at) { return HitName(at + Vector3{0, 2, 0}, Vector3::Down(), 5); }
};

TEST_F(MovedTest, CollidersMovedThenRemovedBeforeTheStepAreGone) {
    // The first round moves the boxes before any step has run with them, the second after one has.
    for (const bool placedFirst : {false, true}) {
        SCOPED_TRACE(placedFirst ? "after" : "before");
        auto moved = Box("moved", {0, 0, 0});
        auto stays = Box("stays", {5, 0, 0});
        if (placedFirst) StepFrames(1, 0.02);
        moved->Transform().SetPosition({10, 0, 0});
        stays->Transform().SetPosition({15, 0, 0});
        engine::RemoveNow(moved->OwnerRef());
        StepFrames(1, 0.02);
        // The count shows that the removed collider has left the physics itself, beyond the rays
        // not meeting it.
        EXPECT_EQ(System().ColliderCount(), 1u);
        EXPECT_EQ(Below({0, 0, 0}), "");
        EXPECT_EQ(Below({10, 0, 0}), "");
        EXPECT_EQ(Below({15, 0, 0}), "stays");
        // The next round expects a count of one again, so this box has to go too.
        engine::RemoveNow(stays->OwnerRef());
    }
}

TEST_F(MovedTest, ChildrenFollowAMovedParentWhenSomeOfThemGo) {
    auto parent = MakeObject("parent");
    std::vector<engine::Ref<engine::BoxCollider>> children;
    for (int i = 0; i < 4; ++i)
        children.push_back(Box("child" + std::to_string(i), {3.0f * static_cast<float>(i), 0, 0}, 0, parent));
    StepFrames(1, 0.02);
    parent->Transform().SetPosition({0, 0, 10});
    // With the parent at z = 10 this child would stand at (3, 0, 12), so both that place and (3,
    // 0, 10) are checked below.
    children[1]->Transform().SetLocalPosition({3, 0, 2});  // moved itself, then removed
    engine::RemoveNow(children[1]->OwnerRef());
    // The object stays under the parent, but nothing may be hit at x = 6.
    engine::RemoveNow(children[2]);  // the collider alone
    StepFrames(1, 0.02);
    EXPECT_EQ(Below({0, 0, 10}), "child0");
    EXPECT_EQ(Below({3, 0, 10}), "");
    EXPECT_EQ(Below({3, 0, 12}), "");
    EXPECT_EQ(Below({6, 0, 10}), "");
    EXPECT_EQ(Below({9, 0, 10}), "child3");
    EXPECT_EQ(Below({9, 0, 0}), "");
}

}  // namespace
