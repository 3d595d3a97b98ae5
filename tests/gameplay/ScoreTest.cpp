/*
 * Checks the score manager alone and together with coins. The fixture records each announced score
 * in changes, and the tests compare that list, so order and repeats count as well as the final
 * value. Coin tests place a ball and cubes, tap once and let one hop carry the ball through the
 * coins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/CubeBlock.h"
#include "platform/physics/SphereCollider.h"
#include "tests/gameplay/fixtures/GameplayFixture.h"

namespace {

using engine::Vector3;
using gameplay_testing::kFrame;
using gameplay_testing::kHopTime;
using gameplay_testing::OnCube;

class ScoreTest : public gameplay_testing::GameplayTest {
protected:
    ScoreTest() {
        score = MakeScoreManager();
        subscriptions.push_back(score->OnScoreChange.Subscribe([this](int v) { changes.push_back(v); }));
        // The manager's first frame runs here and announces nothing, so changes is still empty
        // when a test body begins.
        StepFrames(1, kFrame);
    }

    engine::Ref<ScoreManager> score;
    std::vector<int> changes;
};

TEST_F(ScoreTest, EveryWriteOfTheScoreIsAnnouncedAlsoAnUnchangedOne) {
    score->SetScore(0);
    score->SetScore(4);
    score->SetScore(4);
    EXPECT_EQ(changes, (std::vector<int>{0, 4, 4}));
    EXPECT_EQ(score->Score(), 4);
}

TEST_F(ScoreTest, ALevelStartPutsTheScoreBackToZeroAndAnnouncesIt) {
    hub->OnLevelStart.Raise();
    score->SetScore(3);
    hub->OnLevelStart.Raise();
    EXPECT_EQ(changes, (std::vector<int>{0, 3, 0}));
}

TEST_F(ScoreTest, ProgressIsTheScoreOverTheLevelTotal) {
    score->SetLevelTotalScore(4);
    score->SetScore(3);
    EXPECT_FLOAT_EQ(score->GetProgress(), 0.75f);
    // The score is still 3, so the floating-point division 3 / 0 gives infinity. Code that shows
    // progress has to cope with that for a level with a total of zero.
    score->SetLevelTotalScore(0);
    EXPECT_TRUE(std::isinf(score->GetProgress()));
}

TEST_F(ScoreTest, ASecondScoreManagerRemovesItselfAndLeavesTheFirstRegistered) {
    auto object = MakeObject("Another");
    auto second = object->Add<ScoreManager>();
    EXPECT_FALSE(second);
    EXPECT_TRUE(object);
    EXPECT_EQ(ScoreManager::Instance(), score.get());
}

TEST_F(ScoreTest, TheBallTouchingACoinScoresAndRemovesIt) {
    MakeCube({0, 0, 0});
    // The landing cube keeps the ball from being lost at the end of the hop, where the coin lies.
    MakeCube({0, -1, -1});
    auto coin = MakeCoin(OnCube({0, -1, -1}));
    MakeBall(OnCube({0, 0, 0}));
    TapFrame();
    StepSeconds(kHopTime);
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_FALSE(coin);
}

TEST_F(ScoreTest, AnythingButTheBallTouchingACoinIsIgnored) {
    auto coin = MakeCoin({5, 5, 5});
    // The stone shares the coin's exact position, so the two overlap from the start and the coin
    // must tell by what touches it.
    MakeObject("Stone")->Add<engine::SphereCollider>()->Transform().SetPosition({5, 5, 5});
    StepSeconds(0.5);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(coin);
}

TEST_F(ScoreTest, TwoCoinsTouchedInOneHopAnnounceOneThenTwo) {
    MakeCube({0, 0, 0});
    MakeCube({0, -1, -1});
    // Halfway between the cubes, one unit up, this coin is met before the one at the landing. The
    // score therefore goes to 1 and then 2, with an announcement for each.
    MakeCoin(OnCube({0, -0.5f, -0.5f}) + Vector3{0, 1, 0});  // the top of the hop
    MakeCoin(OnCube({0, -1, -1}));
    MakeBall(OnCube({0, 0, 0}));
    TapFrame();
    StepSeconds(kHopTime);
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}

}  // namespace
