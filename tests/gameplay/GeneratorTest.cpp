/*
 * Checks the cube courses that Generator builds under its own node. Each step goes one down and,
 * by a draw of 0 or 1, one back along x or z; positions already taken are skipped. SeedFor fixes
 * the draws, AddBlock builds the course, and Positions reads the children in order for comparison
 * with a path worked out by hand.
 */
#include <gtest/gtest.h>

#include <set>

#include "gameplay/CubeBlock.h"
#include "gameplay/Generator.h"
#include "platform/core/Random.h"
#include "tests/gameplay/fixtures/GameplayFixture.h"

namespace {

using engine::Vector3;

class GeneratorTest : public gameplay_testing::GameplayTest {
protected:
    GeneratorTest() {
        auto cube = MakeCube({0, 0, 0});
        // The template is taken from a real cube, which is then removed so that it does not remain
        // in the scene beside the generated ones.
        block = engine::ObjectTemplate::FromObject(cube->Owner());
        engine::RemoveNow(cube->OwnerRef());
        course = MakeObject("Course");
        course->Transform().SetPosition({3, 10, 3});
        generator = course->Add<Generator>();
        generator->Block = engine::Ref<engine::ObjectTemplate>(block);
    }

    // Seeds the shared generator with the first seed whose first draws of {0, 1} are `draws`.
    static void SeedFor(const std::vector<int>& draws) {
        // There is no upper limit, so the loop ends only when a seed matches. Short lists keep
        // this quick: four draws fit about one seed in 16.
        for (std::uint32_t seed = 0;; ++seed) {
            engine::Random::InitState(seed);
            bool matches = true;
            for (const int d : draws) matches = matches && engine::Random::Range(0, 2) == d;
            if (!matches) continue;
            // Seeding again rewinds the draws used up by the trial, so AddBlock receives the same
            // sequence from its start.
            engine::Random::InitState(seed);
            return;
        }
    }

    std::vector<Vector3> Positions() const {
        std::vector<Vector3> positions;
        for (const auto& child : course->Children()) positions.push_back(child->Transform().Position());
        return positions;
    }

    std::shared_ptr<engine::ObjectTemplate> block;
    engine::Ref<engine::SceneObject> course;
    engine::Ref<Generator> generator;
};

TEST_F(GeneratorTest, OneLineOfFourStepsPlacesFourCubesEachOneLowerAllNamedAfterTheLine) {
    generator->LineNumber = 1;
    generator->BlockCount = 4;
    // From (3, 10, 3), a 1 lowers z and a 0 lowers x: (3, 9, 2), then (2, 8, 2), (1, 7, 2) and (1,
    // 6, 1).
    SeedFor({1, 0, 0, 1});
    generator->AddBlock();
    EXPECT_EQ(Positions(), (std::vector<Vector3>{{3, 9, 2}, {2, 8, 2}, {1, 7, 2}, {1, 6, 1}}));
    for (const auto& child : course->Children()) {
        EXPECT_EQ(child->Name(), "Block_0");
        EXPECT_TRUE(child->Find<CubeBlock>());
        EXPECT_EQ(child->Transform().Rotation(), engine::Quaternion::Identity());
    }
}

TEST_F(GeneratorTest, ALineWithTheSameDrawsAsAnEarlierOnePlacesNothing) {
    generator->LineNumber = 2;
    generator->BlockCount = 2;
    // Both lines draw 0, 1, so the second finds its two places taken and the count stays at 2
    // instead of 4.
    SeedFor({0, 1, 0, 1});
    generator->AddBlock();
    EXPECT_EQ(course->ChildCount(), 2u);
}

TEST_F(GeneratorTest, LinesStartAtTheGeneratorAndShareTheirFirstSteps) {
    generator->LineNumber = 2;
    generator->BlockCount = 2;
    // The lines draw 1, 1 and 1, 0. They share (3, 9, 2), which is placed once, so the second line
    // adds only (2, 8, 2) under its own name.
    SeedFor({1, 1, 1, 0});
    generator->AddBlock();
    EXPECT_EQ(Positions(), (std::vector<Vector3>{{3, 9, 2}, {3, 8, 1}, {2, 8, 2}}));
    EXPECT_EQ(course->Child(2)->Name(), "Block_1");
}

TEST_F(GeneratorTest, RunningTheCommandAgainLeavesOnlyTheNewLayout) {
    generator->LineNumber = 3;
    generator->BlockCount = 5;
    generator->AddBlock();
    // Seeded after the first build, because that build uses up draws of its own.
    SeedFor({0, 0});
    generator->LineNumber = 1;
    generator->BlockCount = 2;
    generator->AddBlock();
    EXPECT_EQ(Positions(), (std::vector<Vector3>{{2, 9, 3}, {1, 8, 3}}));
}

TEST_F(GeneratorTest, NoLinesLeaveTheNodeEmpty) {
    generator->LineNumber = 1;
    generator->BlockCount = 3;
    generator->AddBlock();
    // Zero lines still clear the three cubes built before.
    generator->LineNumber = 0;
    generator->AddBlock();
    EXPECT_EQ(course->ChildCount(), 0u);
}

TEST_F(GeneratorTest, WithoutABlockTemplateTheLayoutIsKeptAndTheProblemLogged) {
    generator->LineNumber = 1;
    generator->BlockCount = 3;
    generator->AddBlock();
    // Unlike a count of zero, a missing template must stop the build before the old cubes are
    // cleared.
    generator->Block = nullptr;
    generator->AddBlock();
    EXPECT_EQ(course->ChildCount(), 3u);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Generator on 'Course': set Block to a cube template before building"));
}

}  // namespace
