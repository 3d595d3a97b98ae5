/*
 * Casts rays into small hand-placed scenes and checks which object comes back and with what
 * distance, point and normal. The scenes use the fixture's unit boxes and spheres, so the expected
 * distances follow from a centre and a half size. The shorter checks go through HitName, which
 * turns a cast into the name of the object hit, or an empty string for a miss. The closing test
 * needs no scene: it covers how layer names and numbers turn into mask bits.
 */
#include <gtest/gtest.h>

#include "platform/physics/LayerMask.h"
#include "tests/platform/physics/PhysicsWorld.h"

using engine::LayerMask;
using engine::Physics;
using engine::RayHit;
using engine::Vector3;

namespace {

class RaycastTest : public physics_tests::PhysicsTest {};

TEST_F(RaycastTest, ReportsTheNearestHitWithItsObjectPointNormalAndDistance) {
    Box("far", {0, -8, 0});
    // The nearest box is neither the first nor the last one made, so a cast that returned the
    // first or last match would fail. Its centre is at y = -2 and its half height 0.5, which puts
    // the top face at -1.5 and the distance at 1.5.
    auto nearBox = Box("near", {0, -2, 0});
    Box("middle", {0, -5, 0});
    RayHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Down(), 100.0f, LayerMask::Everything(), hit));
    EXPECT_EQ(hit.sceneObject->Name(), "near");
    EXPECT_EQ(hit.collider.get(), nearBox.get());
    EXPECT_FLOAT_EQ(hit.distance, 1.5f);
    EXPECT_EQ(hit.point, (Vector3{0, -1.5f, 0}));
    EXPECT_EQ(hit.normal, Vector3::Up());
}

TEST_F(RaycastTest, NeedsNoUnitDirectionAndIgnoresAZeroOne) {
    Box("cube", {0, -3, 0});
    RayHit hit;
    // The direction is seven units long, yet the distance is still in world units: the cube's top
    // is at -2.5, so 2.5 is expected and not 2.5 / 7.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, -7, 0}, 10.0f, LayerMask::Everything(), hit));
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::Zero(), 10.0f, LayerMask::Everything(), hit));
}

TEST_F(RaycastTest, SeesOnlyTheLayersOfTheMask) {
    Box("on8", {0, -2, 0}, 8);
    Box("on9", {0, -4, 0}, 9);
    Box("ignored", {0, -1, 0}, engine::Layers::kIgnoreRaycast);
    struct Case {
        LayerMask mask;
        std::string hit;
    };
    // An empty name means no hit. "ignored" stands nearest, so it is the answer whenever its layer
    // is in the mask; the default mask leaves it out and reaches "on8" behind it.
    const Case cases[] = {
        {LayerMask::Layer(9), "on9"},
        {LayerMask::Layer(8) | LayerMask::Layer(9), "on8"},
        {LayerMask::Layer(3), ""},
        {LayerMask::Nothing(), ""},
        {LayerMask::DefaultRaycastLayers(), "on8"},
        {LayerMask::Everything(), "ignored"},
    };
    for (const Case& c : cases) EXPECT_EQ(HitName({0, 0, 0}, Vector3::Down(), 100, c.mask), c.hit) << c.mask.value;
    RayHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Down(), hit));  // the default mask
    EXPECT_EQ(hit.sceneObject->Name(), "on8");
}

TEST_F(RaycastTest, SeesTheLayerTheObjectHasNowThoughItStoodStill) {
    auto cube = Box("cube", {0, -2, 0}, 8);
    // A step runs before the layer changes, so the physics has already taken the cube in with
    // layer 8. The change moves nothing, so a refresh triggered by movement alone would miss it.
    StepFrames(1, 0.02);
    cube->Owner().SetLayer(9);
    EXPECT_EQ(HitName({0, 0, 0}, Vector3::Down(), 100, LayerMask::Layer(8)), "");
    StepFrames(1, 0.02);
    EXPECT_EQ(HitName({0, 0, 0}, Vector3::Down(), 100, LayerMask::Layer(9)), "cube");
}

TEST_F(RaycastTest, StopsAtTheMaximumDistance) {
    Box("cube", {0, -2, 0});
    // The top face is 1.5 away and the limit is inclusive: 1.4 misses and 1.5 hits. Zero and
    // negative limits hit nothing.
    const std::pair<float, std::string> cases[] = {
        {1.4f, ""}, {1.5f, "cube"}, {10.0f, "cube"}, {Physics::kInfinity, "cube"}, {0.0f, ""}, {-1.0f, ""}};
    for (const auto& [distance, expected] : cases)
        EXPECT_EQ(HitName({0, 0, 0}, Vector3::Down(), distance), expected) << distance;
}

TEST_F(RaycastTest, DoesNotSeeAShapeTheRayStartsIn) {
    Box("around", {0, 0, 0});
    Box("below", {0, -3, 0});
    // The start at y = 0.2 is inside "around", which spans -0.5 to 0.5. Its far face is not
    // reported either; the ray goes on to the box below.
    EXPECT_EQ(HitName({0, 0.2f, 0}, Vector3::Down()), "below");
}

TEST_F(RaycastTest, HitsSpheresAndScaledRotatedBoxes) {
    auto sphere = Sphere("ball", {0, 0, 10}, 2);
    EXPECT_EQ(HitName({0, 0, 0}, Vector3::Forward()), "ball");
    RayHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), hit));
    EXPECT_FLOAT_EQ(hit.distance, 8);
    EXPECT_EQ(hit.normal, (Vector3{0, 0, -1}));

    auto wide = Box("wide", {20, 0, 0});
    wide->Transform().SetLocalScale({1, 1, 6});
    wide->Transform().SetEulerAngles({0, 90, 0});  // its long axis now lies along x
    // No frame is stepped between the transform changes and the cast, so they are handed to the
    // physics explicitly.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Right(), hit));
    EXPECT_EQ(hit.sceneObject->Name(), "wide");
    // The scaled box is 6 long, so it reaches 3 from its centre at x = 20, and 20 - 3 = 17. The
    // tolerance absorbs the rounding of the rotation.
    EXPECT_NEAR(hit.distance, 17, 1e-4);
}

TEST_F(RaycastTest, DisabledCollidersAndInactiveObjectsAreInvisible) {
    auto cube = Box("cube", {0, -2, 0});
    cube->SetEnabled(false);
    EXPECT_EQ(HitName({0, 0, 0}, Vector3::Down()), "");
    cube->SetEnabled(true);
    EXPECT_EQ(HitName({0, 0, 0}, Vector3::Down()), "cube");
    cube->Owner().Deactivate();
    EXPECT_EQ(HitName({0, 0, 0}, Vector3::Down()), "");
    cube->Owner().Activate();
    EXPECT_EQ(HitName({0, 0, 0}, Vector3::Down()), "cube");
    engine::RemoveNow(cube->OwnerRef());
    EXPECT_EQ(HitName({0, 0, 0}, Vector3::Down()), "");
    EXPECT_EQ(System().ColliderCount(), 0u);
}

TEST_F(RaycastTest, TriggersAreHitUnlessTheQueriesSkipThem) {
    auto coin = Box("coin", {0, -2, 0});
    coin->SetIsTrigger(true);
    Box("floor", {0, -4, 0});
    EXPECT_EQ(HitName({0, 0, 0}, Vector3::Down()), "coin");
    System().SetQueriesHitTriggers(false);
    EXPECT_EQ(HitName({0, 0, 0}, Vector3::Down()), "floor");
}

TEST_F(RaycastTest, AColliderCoveringManyCellsIsStillFound) {
    auto floor = Box("floor", {0, -50, 0});
    // The floor spans -500 to 500 in x and z, so the ray at (400, -300) meets it far from its
    // centre. The cube added later must win there although the floor covers the same spot.
    floor->SetSize({1000, 1, 1000});
    EXPECT_EQ(HitName({400, 0, -300}, Vector3::Down()), "floor");
    Box("cube", {400, -2, -300});
    EXPECT_EQ(HitName({400, 0, -300}, Vector3::Down()), "cube");
}

TEST_F(RaycastTest, WithoutAnyColliderNothingIsHit) { EXPECT_EQ(HitName({0, 0, 0}, Vector3::Down()), ""); }

TEST(LayerMaskTest, NamesLayersAndBuildsMasksFromNames) {
    engine::Layers::SetName(8, "Cubes");
    EXPECT_EQ(engine::Layers::NameToLayer("Cubes"), 8);
    EXPECT_EQ(engine::Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(engine::Layers::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(engine::Layers::LayerToName(40), "");
    // The unknown name adds no bit and does not spoil the others: bits 8 and 0 give 256 + 1 = 257.
    EXPECT_EQ(LayerMask::GetMask({"Cubes", "Default", "Nope"}).Bits(), (1u << 8) | 1u);
    EXPECT_TRUE(LayerMask::Layer(31).Contains(31));
    EXPECT_FALSE(LayerMask::Layer(31).Contains(30));
    // Layers run from 0 to 31. A number past the end gives the empty mask and does not wrap round
    // to layer 0.
    EXPECT_EQ(LayerMask::Layer(32), LayerMask::Nothing());
}

}  // namespace
