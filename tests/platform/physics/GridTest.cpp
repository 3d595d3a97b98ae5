/*
 * Checks that raycasts find colliders where they stand after being moved, reshaped, disabled or
 * removed. Most tests place boxes, change them, run one fixed step and shoot rays straight down at
 * both the old and the new place, so a stale entry shows as clearly as a missing one. Others leave
 * the step out to check changes that must be visible at once. The last test compares random rays
 * with a plain search over the colliders.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/platform/physics/PhysicsWorld.h"

using engine::Physics;
using engine::RayHit;
using engine::Vector3;

namespace {

class GridTest : public physics_tests::PhysicsTest {
protected:
    // The nearest hit found by testing every collider, for comparison with the grid.
    std::string BruteForce(const engine::Ray& ray, float maxDistance) {
        std::string nearest;
        float best = maxDistance;
        for (const auto& collider : engine::FindAllInScenes<engine::BoxCollider>()) {
            if (!collider->Enabled()) continue;
            float distance;
            Vector3 point, normal;
            // The best distance so far is also the limit for the next test, so only a strictly
            // nearer hit replaces it; of two equal hits the first one stays.
            if (collider->WorldShape().IntersectRay(ray, best, distance, point, normal) && distance < best) {
                best = distance;
                nearest = collider->Name();
            }
        }
        return nearest;
    }
};

TEST_F(GridTest, AMovedColliderIsFoundWhereItWentAfterTheFixedStep) {
    auto cube = Box("cube", {0, -2, 0});
    cube->Transform().SetPosition({30, -2, 0});
    StepFrames(1, 0.02);
    EXPECT_EQ(HitName({0, 0, 0}, Vector3::Down()), "");
    EXPECT_EQ(HitName({30, 0, 0}, Vector3::Down()), "cube");
}

TEST_F(GridTest, SyncTransformsMakesAMoveVisibleAtOnce) {
    auto cube = Box("cube", {0, -2, 0});
    StepFrames(1, 0.02);
    cube->Transform().SetPosition({0, -2, 7});
    // No step runs between the move and the rays, so this call alone has to bring the physics up
    // to date.
    Physics::SyncTransforms();
    EXPECT_EQ(HitName({0, 0, 7}, Vector3::Down()), "cube");
    EXPECT_EQ(HitName({0, 0, 0}, Vector3::Down()), "");
}

TEST_F(GridTest, ANewColliderIsSeenWhereItIsPlacedBeforeAnyStep) {
    auto cube = Box("cube", {0, 0, 0});
    cube->Transform().SetPosition({5, -3, 5});  // placed after it registered
    EXPECT_EQ(HitName({5, 0, 5}, Vector3::Down()), "cube");
}

TEST_F(GridTest, ReshapingIsSeenAtOnce) {
    auto cube = Box("cube", {0, -2, 0});
    StepFrames(1, 0.02);
    cube->SetCenter({6, 0, 0});
    EXPECT_EQ(HitName({6, 0, 0}, Vector3::Down()), "cube");
    // The centre is now at x = 6, so a width of 20 spans x from -4 to 16 and the ray at x = -3
    // meets the box.
    cube->SetSize({20, 1, 1});
    EXPECT_EQ(HitName({-3, 0, 0}, Vector3::Down()), "cube");
}

TEST_F(GridTest, MovingAnAncestorMovesItsColliders) {
    for (const int depth : {1, 6}) {  // 6: deeper than the placements the physics keeps
        const auto level = MakeObject("level");
        auto parent = level;
        // At depth 6 this adds five groups below the level, and the cube hangs under the last; at
        // depth 1 it hangs directly under the level.
        for (int i = 1; i < depth; ++i) parent = MakeObject("group", parent);
        Box("cube", {0, -2, 0}, 0, parent);
        StepFrames(1, 0.02);
        level->Transform().SetPosition({0, 0, -12});
        StepFrames(1, 0.02);
        EXPECT_EQ(HitName({0, 0, -12}, Vector3::Down()), "cube") << depth;
        EXPECT_EQ(HitName({0, 0, 0}, Vector3::Down()), "") << depth;
        // Clears the chain away so the next depth starts without this cube.
        engine::RemoveNow(level);
    }
}

TEST_F(GridTest, EveryColliderOfAMovedObjectFollowsItThroughRemovals) {
    auto first = Box("pair", {0, -2, 0});
    auto second = first->Owner().Add<engine::BoxCollider>();
    // Both colliders report the name "pair"; the offset of 4 along x lets a ray tell which one it
    // met.
    second->SetCenter({4, 0, 0});
    auto other = Box("other", {20, -2, 0});  // registered last
    StepFrames(1, 0.02);
    first->Transform().SetPosition({0, -2, 10});
    StepFrames(1, 0.02);
    EXPECT_EQ(HitName({0, 0, 10}, Vector3::Down()), "pair");
    EXPECT_EQ(HitName({4, 0, 10}, Vector3::Down()), "pair");
    EXPECT_EQ(HitName({4, 0, 0}, Vector3::Down()), "");

    first->SetEnabled(false);  // the last registered collider takes its place
    first->Transform().SetPosition({0, -2, 20});
    other->Transform().SetPosition({20, -2, 20});
    StepFrames(1, 0.02);
    // The second collider still follows the object to z = 20, while the disabled first one leaves
    // nothing at x = 0.
    EXPECT_EQ(HitName({4, 0, 20}, Vector3::Down()), "pair");
    EXPECT_EQ(HitName({0, 0, 20}, Vector3::Down()), "");
    EXPECT_EQ(HitName({20, 0, 20}, Vector3::Down()), "other");
    EXPECT_EQ(HitName({20, 0, 0}, Vector3::Down()), "");
}

TEST_F(GridTest, AColliderOnARigidBodyIsSeenWhereItStandsNow) {
    auto ball = Sphere("ball", {0, 0, 0}, 0.5f);
    auto body = ball->Owner().Add<engine::RigidBody>();
    // Without gravity the step leaves the ball at its place, so only the move below changes where
    // it is.
    body->SetUseGravity(false);
    StepFrames(1, 0.02);
    // The ray follows with no step in between, so it must see the body's new position directly.
    ball->Transform().SetPosition({3, 0, 0});
    EXPECT_EQ(HitName({3, 5, 0}, Vector3::Down()), "ball");
}

// Thousands of cubes moved, removed and added at random: the grid's answer always agrees
// with a test of every collider.
TEST_F(GridTest, AgreesWithTestingEveryColliderThroughRandomMovesAndRemovals) {
    // The fixed seed gives the same sequence on every run with the same library, so a failing
    // round can be repeated.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coordinate(-40, 40);
    std::vector<engine::Ref<engine::BoxCollider>> cubes;
    for (int i = 0; i < 2000; ++i)
        cubes.push_back(Box("cube" + std::to_string(i), {coordinate(rng), coordinate(rng), coordinate(rng)}));
    std::uniform_int_distribution<std::size_t> pick(0, cubes.size() - 1);
    int hits = 0;
    for (int round = 0; round < 20; ++round) {
        for (int m = 0; m < 100; ++m) {
            auto& cube = cubes[pick(rng)];
            // Picks can repeat, and the reference to a removed cube tests false.
            if (!cube) continue;
            // At most 10 removals a round over 20 rounds make 200, so at least 1800 of the 2000
            // cubes remain.
            if (m % 10 == 0)
                engine::RemoveNow(cube->OwnerRef());
            else
                cube->Transform().SetPosition({coordinate(rng), coordinate(rng), coordinate(rng)});
        }
        // The step lets the grid take in this round's moves before its answers are compared.
        StepFrames(1, 0.02);
        for (int r = 0; r < 50; ++r) {
            const Vector3 origin{coordinate(rng), coordinate(rng), coordinate(rng)};
            Vector3 direction{coordinate(rng), coordinate(rng), coordinate(rng)};
            direction = direction / direction.Magnitude();
            // Odd rays stop at 30 units and even ones have no limit, so both kinds of search are
            // compared.
            const float maxDistance = r % 2 ? 30.0f : Physics::kInfinity;
            const std::string expected = BruteForce({origin, direction}, maxDistance);
            EXPECT_EQ(HitName(origin, direction, maxDistance), expected) << "round " << round << " ray " << r;
            // Two empty answers also agree, so the hits are counted: of the 1000 rays, more than
            // 100 must meet a cube.
            hits += !expected.empty();
        }
    }
    EXPECT_GT(hits, 100);  // the rays did meet cubes
}

}  // namespace
