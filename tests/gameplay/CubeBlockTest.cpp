/*
 * Follows cubes after CollectCube: an ordinary cube loses its collision, takes the given material,
 * slides away and is removed, while a victory cube stays unchanged. Both kinds announce a distance
 * on the hub.
 */
#include <gtest/gtest.h>

#include "gameplay/CubeBlock.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshVisual.h"
#include "tests/gameplay/fixtures/GameplayFixture.h"

namespace {

using engine::Vector3;
using gameplay_testing::kFrame;

class CubeBlockTest : public gameplay_testing::GameplayTest {
protected:
    engine::Ref<engine::Material> mat = engine::Ref<engine::Material>(ballMaterial);
};

TEST_F(CubeBlockTest, ACollectedCubeStopsBeingSolidTakesTheColourAndSlidesAwayInFiveSeconds) {
    auto cube = MakeCube({2, -3, 4});
    StepFrames(1, kFrame);
    cube->CollectCube(mat);
    EXPECT_FALSE(cube->Find<engine::Collider>()->Enabled());
    EXPECT_EQ(cube->Find<engine::MeshVisual>()->SharedMaterial(), mat);

    // Half of the five seconds covers half of the ten units, so x goes from 2 to 7 and z from 4 to
    // 9.
    StepSeconds(2.5);
    const Vector3 midway = cube->Transform().Position();
    EXPECT_NEAR(midway.x, 2 + 5, 0.1);
    EXPECT_NEAR(midway.y, -3, 1e-6);
    EXPECT_NEAR(midway.z, 4 + 5, 0.1);

    // Stops three frames short of five seconds, where the cube must still exist; the four frames
    // after that cross the end.
    StepSeconds(2.5 - 3 * kFrame);
    EXPECT_TRUE(cube);
    StepFrames(4, kFrame);
    EXPECT_FALSE(cube);
}

TEST_F(CubeBlockTest, TheCubeArrivesExactlyTenUnitsAlongXAndZ) {
    auto cube = MakeCube({0, 0, 0});
    auto owner = cube->OwnerRef();
    cube->CollectCube(mat);
    Vector3 last;
    // The position is read before each step, so when the object disappears last holds the final
    // place it reached.
    while (owner) {
        last = owner->Transform().Position();
        StepFrames(1, kFrame);
    }
    EXPECT_EQ(last, (Vector3{10, 0, 10}));
}

TEST_F(CubeBlockTest, CollectingTheVictoryCubeChangesNothingOnIt) {
    auto cube = MakeCube({1, 1, 1}, CubeType::victory);
    cube->CollectCube(mat);
    // Six seconds outlast the five-second slide, so a cube that had begun to move would be gone by
    // now.
    StepSeconds(6);
    ASSERT_TRUE(cube);
    EXPECT_TRUE(cube->Find<engine::Collider>()->Enabled());
    EXPECT_FALSE(cube->Find<engine::MeshVisual>()->SharedMaterial());
    EXPECT_EQ(cube->Transform().Position(), (Vector3{1, 1, 1}));
}

TEST_F(CubeBlockTest, CollectingAnnouncesTheJumpDistanceOnTheHub) {
    std::vector<int> distances;
    const engine::Subscription collecting =
        hub->OnPointsCollectAction.Subscribe([&](int d) { distances.push_back(d); });
    MakeCube({0, 0, 0}, CubeType::jump, 2)->CollectCube(mat);
    // Made without a distance, this cube announces 1.
    MakeCube({5, 0, 0}, CubeType::victory)->CollectCube(mat);
    EXPECT_EQ(distances, (std::vector<int>{2, 1}));
}

}  // namespace
