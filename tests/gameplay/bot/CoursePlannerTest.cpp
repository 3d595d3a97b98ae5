/*
 * Checks route planning on a course built in memory, with no engine or scene running. Tests add
 * cubes and coins by lattice cell and ask a planner for the best win, the quickest loss or the
 * reachable coins. A plan lists its hops as booleans, true for right (a grows) and false for left
 * (b grows), together with the landing points.
 */
#include <gtest/gtest.h>

#include "gameplay/bot/CoursePlanner.h"

namespace {

using engine::Vector3;

// Lattice cell (a, b): a steps back along Z and b back along X from the start, a + b down.
Vector3 Cell(int a, int b) { return {static_cast<float>(-b), static_cast<float>(-(a + b)), static_cast<float>(-a)}; }
// A cube reaches 0.5 above its centre, so this point lies 0.25 above the top face.
Vector3 Above(int a, int b) { return Cell(a, b) + Vector3{0, 0.75f, 0}; }

class CoursePlannerTest : public ::testing::Test {
protected:
    void Cube(int a, int b, CubeType type = CubeType::simple, int distance = 1) {
        course.AddCube({engine::Bounds::FromCenterExtents(Cell(a, b), {0.5f, 0.5f, 0.5f}), type, distance});
    }
    void Coin(int a, int b) { course.AddCoin(Above(a, b)); }
    // Built anew on each call, so cubes and coins have to be added before it is asked for.
    CoursePlanner Planner() const { return CoursePlanner(course); }

    CourseMap course{Above(0, 0), 10};
};

TEST_F(CoursePlannerTest, TheProbeFindsTheNearestCubeBelowWithinReach) {
    Cube(0, 0);
    EXPECT_EQ(course.Probe(Above(0, 0)), &course.Cubes()[0]);
    // The cube extends 0.5 to each side of its centre: an offset of 0.4 still finds it and 0.6
    // misses.
    EXPECT_EQ(course.Probe(Above(0, 0) + Vector3{0.4f, 0, -0.4f}), &course.Cubes()[0]);
    EXPECT_EQ(course.Probe(Above(0, 0) + Vector3{0.6f, 0, 0}), nullptr);
    EXPECT_EQ(course.Probe(Above(0, 0) + Vector3{0, 10, 0}), nullptr);  // beyond the probe's reach
    EXPECT_EQ(course.Probe(Cell(0, 0) - Vector3{0, 1, 0}), nullptr);    // the cube is above
}

TEST_F(CoursePlannerTest, TheWinningPlanWithTheMostCoinsIsChosen) {
    Cube(0, 0);
    Cube(1, 0);
    Cube(0, 1);
    Cube(2, 0, CubeType::victory);
    Cube(1, 1);
    Cube(1, 2, CubeType::victory);
    Coin(0, 1);
    Coin(1, 2);
    const auto plan = Planner().BestWin();
    ASSERT_TRUE(plan);
    // Two hops to the right win sooner but collect nothing, and right, left, left collects one
    // coin. Left, right, left passes both, so coins outweigh the shorter route.
    EXPECT_EQ(plan->hopsRight, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(plan->landings.back(), Above(1, 2));
    EXPECT_EQ(plan->coins, 2);
}

TEST_F(CoursePlannerTest, JumpCubesBombsAndGapsShapeThePlan) {
    Cube(0, 0, CubeType::jump, 2);
    Cube(2, 0);  // two to the right
    Cube(0, 2, CubeType::bomb);
    Cube(3, 0);
    Cube(2, 1, CubeType::victory);
    const auto plan = Planner().BestWin();
    ASSERT_TRUE(plan);
    // The jump cube doubles the first hop: right lands on (2, 0) and left on the bomb at (0, 2).
    // From (2, 0) a single hop left wins, while (3, 0) is a dead end.
    EXPECT_EQ(plan->hopsRight, (std::vector<bool>{true, false}));
    EXPECT_EQ(Planner().OutcomeAt(Above(0, 2)), HopOutcome::Lose);
    EXPECT_EQ(Planner().OutcomeAt(Above(5, 5)), HopOutcome::Lose);
}

TEST_F(CoursePlannerTest, ACourseWithoutAReachableVictoryCannotBeWon) {
    Cube(0, 0);
    Cube(1, 0, CubeType::bomb);
    Cube(2, 0, CubeType::victory);  // behind the bomb
    Cube(3, 3, CubeType::victory);  // no hops lead here
    EXPECT_FALSE(Planner().BestWin());
}

TEST_F(CoursePlannerTest, TheQuickestLossTakesTheFewestHops) {
    Cube(0, 0);
    Cube(1, 0);
    Cube(0, 1);
    Cube(1, 1, CubeType::victory);
    Cube(2, 0);
    const auto loss = Planner().QuickestLoss();
    ASSERT_TRUE(loss);
    // Both first hops land on a cube, so one hop cannot lose. Left twice ends over the empty cell
    // (0, 2), a loss after two.
    EXPECT_EQ(loss->hopsRight.size(), 2u);
    EXPECT_EQ(Planner().OutcomeAt(loss->landings.back()), HopOutcome::Lose);
}

TEST_F(CoursePlannerTest, CoinsAreReachableWhenSomeHopSequenceLandsOnThem) {
    Cube(0, 0);
    Cube(1, 0);
    Cube(1, 1, CubeType::victory);
    Coin(1, 0);  // on the way
    Coin(0, 1);  // where a wrong hop ends: touched, then the ball is lost
    Coin(3, 3);  // nowhere near
    // The flags follow the order in which the coins were added.
    EXPECT_EQ(Planner().ReachableCoins(), (std::vector<bool>{true, true, false}));
}

}  // namespace
