/*
 * Checks that the bot can carry out a plan by tapping in the running game. A test builds cubes and
 * coins under one level object, puts a ball on the first cube and steps a frame, then reads the
 * course back from the scene, plans on it and plays the plan. The result is compared with the
 * hub's win and loss events and with the real score.
 */
#include <gtest/gtest.h>

#include "gameplay/bot/CourseMap.h"
#include "gameplay/bot/CoursePlanner.h"
#include "gameplay/bot/TapBot.h"
#include "tests/gameplay/fixtures/GameplayFixture.h"

namespace {

using engine::Vector3;
using gameplay_testing::kFrame;
using gameplay_testing::OnCube;

// Going right raises a and going left raises b, and both go down: Cell(2, 1) is (-1, -3, -2).
Vector3 Cell(int a, int b) { return {static_cast<float>(-b), static_cast<float>(-(a + b)), static_cast<float>(-a)}; }

class TapBotTest : public gameplay_testing::GameplayTest {
protected:
    TapBotTest() {
        score = MakeScoreManager();
        level = MakeObject("Level");
        subscriptions.push_back(hub->OnVictoryAction.Subscribe([this] { won = true; }));
        subscriptions.push_back(hub->OnDeadAction.Subscribe([this] { lost = true; }));
    }

    void Cube(int a, int b, CubeType type = CubeType::simple, int distance = 1) {
        // Cubes are placed under the level object because CourseMap::Read() is given that object
        // to read the course from.
        MakeCube(Cell(a, b), type, distance, level);
    }

    // Plans the level, lets the bot tap through it and returns the frames it took.
    int Play(const CoursePlan& plan) {
        TapBot bot(*engine, *ball, plan, kFrame);
        // Begin() comes before the first step and AfterFrame() follows each one. The frame limit
        // ends the loop if the ball neither wins nor loses, and ball must be set before the call.
        bot.Begin();
        int frames = 0;
        while (!won && !lost && frames < 3000) {
            engine->Step(kFrame);
            bot.AfterFrame();
            ++frames;
        }
        // A few more frames run after the result, so a loss following a win would still set its
        // flag. They are not part of the returned count.
        StepFrames(10, kFrame);
        return frames;
    }

    engine::Ref<ScoreManager> score;
    engine::Ref<engine::SceneObject> level;
    engine::Ref<PlayerController> ball;
    bool won = false;
    bool lost = false;
};

// A winding course: left first, then right, right, a jump to the right and left, with a bomb
// or a gap at every wrong turn. Coins lie on the way, and one where the jump passes over.
TEST_F(TapBotTest, TheBotTapsThroughAWindingCourseAndCollectsTheCoinsItPlanned) {
    Cube(0, 0);
    Cube(1, 0, CubeType::bomb);
    Cube(0, 1);
    Cube(1, 1);
    Cube(1, 2, CubeType::bomb);
    Cube(2, 1, CubeType::jump, 2);
    Cube(4, 1);
    Cube(2, 3, CubeType::bomb);
    Cube(4, 2, CubeType::victory);
    MakeCoin(OnCube(Cell(1, 1)), level);
    MakeCoin(OnCube(Cell(4, 1)), level);
    MakeCoin(OnCube(Cell(4, 2)), level);
    MakeCoin(OnCube(Cell(3, 1)), level);  // jumped over
    ball = MakeBall(OnCube(Cell(0, 0)));
    StepFrames(1, kFrame);

    const CourseMap map = CourseMap::Read(*level, *ball);
    const auto plan = CoursePlanner(map).BestWin();
    ASSERT_TRUE(plan);
    // The route is (0, 1), (1, 1), (2, 1), then the jump to (4, 1), and (4, 2). Three of its
    // landings hold a coin; the one at (3, 1) is passed overhead and must not add to the score.
    EXPECT_EQ(plan->hopsRight, (std::vector<bool>{false, true, true, true, false}));
    EXPECT_EQ(plan->coins, 3);
    Play(*plan);
    EXPECT_TRUE(won);
    EXPECT_FALSE(lost);
    EXPECT_EQ(score->Score(), 3);
}

TEST_F(TapBotTest, ALosingPlanLosesTheBall) {
    Cube(0, 0);
    Cube(1, 0, CubeType::victory);
    ball = MakeBall(OnCube(Cell(0, 0)));
    StepFrames(1, kFrame);
    const CourseMap map = CourseMap::Read(*level, *ball);
    const auto plan = CoursePlanner(map).QuickestLoss();
    ASSERT_TRUE(plan);
    // Right would win at once, so the quickest loss is a single hop left into the gap.
    EXPECT_EQ(plan->hopsRight, std::vector<bool>{false});
    Play(*plan);
    EXPECT_TRUE(lost);
}

TEST_F(TapBotTest, ARedirectWindowThatLeavesNoRoomForATurnIsRefused) {
    Cube(0, 0);
    ball = MakeBall(OnCube(Cell(0, 0)));
    // A tap for the next hop has to come after the window closes and before the landing. A window
    // as long as the hop leaves no such moment, so the constructor throws.
    ball->m_startJumpDelta = ball->m_baseJumpTime;
    EXPECT_THROW(TapBot(*engine, *ball, CoursePlan{}, kFrame), std::invalid_argument);
}

}  // namespace
