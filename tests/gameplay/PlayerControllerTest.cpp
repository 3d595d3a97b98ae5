/*
 * Checks the ball's behaviour from the first tap to a win or a loss. The fixture counts deaths,
 * victories and collected cubes through hub events, and StartOn() puts a ball on a start cube and
 * runs its first frame. Tests lay further cubes where hops should land, tap, step the time of a
 * hop and look at which cubes were collected. The target cubes must exist before the ball lands,
 * because a landing with no cube below loses it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/CameraMover.h"
#include "gameplay/CubeBlock.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshVisual.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "tests/gameplay/fixtures/GameplayFixture.h"

namespace {

using engine::Vector3;
using gameplay_testing::kFrame;
using gameplay_testing::kHopTime;
using gameplay_testing::OnCube;

constexpr Vector3 kStart{0, 0, 0};
constexpr Vector3 kRight{0, -1, -1};  // the first hop's landing when it goes right
constexpr Vector3 kLeft{-1, -1, 0};

// A collected cube is recognised by its disabled collider; the cube object itself still exists, so
// the reference stays usable.
bool Collected(const engine::Ref<CubeBlock>& cube) { return !cube->Find<engine::Collider>()->Enabled(); }

class PlayerControllerTest : public gameplay_testing::GameplayTest {
protected:
    PlayerControllerTest() {
        subscriptions.push_back(hub->OnDeadAction.Subscribe([this] { ++deaths; }));
        subscriptions.push_back(hub->OnVictoryAction.Subscribe([this] { ++victories; }));
        subscriptions.push_back(
            hub->OnPointsCollectAction.Subscribe([this](int distance) { collected.push_back(distance); }));
    }

    // A start cube with the ball on it, after the ball's first frame.
    engine::Ref<PlayerController> StartOn(CubeType type = CubeType::simple, int distance = 1) {
        start = MakeCube(kStart, type, distance);
        auto player = MakeBall(OnCube(kStart));
        StepFrames(1, kFrame);
        return player;
    }

    engine::Ref<CubeBlock> start;
    int deaths = 0;
    int victories = 0;
    std::vector<int> collected;
};

TEST_F(PlayerControllerTest, TheBallWaitsForTheFirstTap) {
    auto ball = StartOn();
    // A cube waits at the right-hand landing, so a ball that set off by itself would have
    // somewhere to go. One second is longer than two hops of 0.4 s, enough to notice it.
    MakeCube(kRight);
    StepSeconds(1);
    EXPECT_FALSE(ball->IsStarted());
    EXPECT_EQ(ball->Transform().Position(), OnCube(kStart));
    EXPECT_FALSE(Collected(start));
}

TEST_F(PlayerControllerTest, APressOnAUIControlIsNotATapForTheBall) {
    auto ball = StartOn();
    auto canvas = engine::SceneObject::Create("Canvas");
    canvas->Add<engine::Canvas>();
    auto rect = canvas->Add<engine::LayoutRect>();
    // Anchors from (0, 0) to (1, 1) stretch the canvas rectangle over its whole parent area, which
    // gives the control inside it a real place on the screen.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    auto control = engine::SceneObject::Create("Start", canvas);
    auto controlRect = control->Add<engine::LayoutRect>();
    controlRect->SetSizeDelta({200, 100});
    control->Add<engine::Image>();
    control->Add<engine::Button>();
    // Ten units in from the rectangle's corner is well inside a control of 200 by 100.
    const engine::Vector2 onControl = {controlRect->ScreenRect().x + 10, controlRect->ScreenRect().y + 10};
    engine->Input().QueuePrimaryPress(onControl);
    StepFrames(1, kFrame);
    EXPECT_FALSE(ball->IsStarted());
    // The first press must be released before another can count as new. The second one, at (1, 1),
    // has to miss the control, and two frames are stepped to take in both inputs.
    engine->Input().QueuePrimaryRelease();
    engine->Input().QueuePrimaryPress({1, 1});
    StepFrames(2, kFrame);
    EXPECT_TRUE(ball->IsStarted());
}

TEST_F(PlayerControllerTest, TheFirstTapCollectsTheStartCubeAndStartsTheHops) {
    auto ball = StartOn();
    TapFrame();
    EXPECT_TRUE(ball->IsStarted());
    EXPECT_TRUE(Collected(start));
    // The number announced with a collected cube is its distance, 1 by default in StartOn().
    EXPECT_EQ(collected, std::vector<int>{1});
}

// Taps at frames counted from the first one, and the two landings they lead to.
struct TapCase {
    const char* name;
    std::vector<int> tapFrames;
    Vector3 first;
    Vector3 second;
};

// Test names carry the case's name instead of its bytes.
void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

class TapPatternTest : public PlayerControllerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapPatternTest, TapsTurnTheHopInFlightInsideTheWindowAndTheNextHopAfterIt) {
    StartOn();
    // Right then left lands where left then right does.
    const std::vector<Vector3> cells = {kRight, kLeft, kRight + kRight, kRight + kLeft, kLeft + kLeft};
    std::vector<engine::Ref<CubeBlock>> cubes;
    for (const Vector3 cell : cells) cubes.push_back(MakeCube(cell));
    int frame = 0;
    for (const int tap : GetParam().tapFrames) {
        // Frames without a tap fill the gap up to the next tap. TapFrame() uses up a frame itself,
        // so the counter goes up once more after it: for {0, 15}, 14 empty frames lie between the
        // two taps.
        for (; frame < tap; ++frame) StepFrames(1, kFrame);
        TapFrame();
        ++frame;
    }
    // The time is counted from the last tap and must cover the second landing but not the third.
    // In the longest case 17 frames plus 0.8 s make about 1.08 s, between the landings at 0.8 s
    // and 1.2 s.
    StepSeconds(2 * kHopTime);
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(Collected(cubes[i]), cells[i] == GetParam().first || cells[i] == GetParam().second) << "cube " << i;
}

// 15 frames are 0.25 s: past the 0.15 s window, inside the 0.4 s hop.
INSTANTIATE_TEST_SUITE_P(
    Taps, TapPatternTest,
    ::testing::Values(TapCase{"FirstTapGoesRight", {0}, kRight, kRight + kRight},
                      TapCase{"TapInsideTheWindowTurnsTheHop", {0, 1}, kLeft, kLeft + kLeft},
                      TapCase{"SecondTapInTheSameHopTurnsOnlyTheNext", {0, 1, 2}, kLeft, kLeft + kRight},
                      TapCase{"TapAfterTheWindowTurnsTheNextHop", {0, 15}, kRight, kRight + kLeft},
                      TapCase{"TwoTapsAfterTheWindowCancelOut", {0, 15, 16}, kRight, kRight + kRight}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerControllerTest, AJumpCubeOfDistanceTwoLandsTwoDownAndTwoBack) {
    StartOn(CubeType::jump, 2);
    auto passedOver = MakeCube(kRight);
    auto landing = MakeCube(kRight * 2);
    TapFrame();
    // The announced number is the jump distance, and both axes scale with it: kRight * 2 is (0,
    // -2, -2). The longer jump takes the same hop time as a short one.
    EXPECT_EQ(collected, std::vector<int>{2});
    StepSeconds(kHopTime);
    EXPECT_TRUE(Collected(landing));
    EXPECT_FALSE(Collected(passedOver));
}

TEST_F(PlayerControllerTest, AHopIntoNothingLosesTheBallWhichFallsAndShowsTheEffectForTwoSeconds) {
    auto ball = StartOn();
    // The reference is taken before the loss, so the test can follow the effect after it leaves
    // the ball and see the reference become empty when it is removed.
    engine::Ref<engine::SceneObject> effect = ball->m_gameOverEffect;
    TapFrame();
    StepSeconds(kHopTime + kFrame);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(ball->IsGameOver());
    EXPECT_TRUE(effect->IsActive());
    // The effect no longer has a parent, so it stays at the point of death while the ball falls
    // on.
    EXPECT_EQ(effect->Parent(), nullptr);
    const Vector3 deathPoint = OnCube(kRight);
    EXPECT_NEAR(effect->Transform().Position().y, deathPoint.y, 1e-4);
    EXPECT_NEAR(effect->Transform().Position().z, deathPoint.z, 1e-4);

    const float before = ball->Transform().Position().y;
    StepFrames(1, kFrame);
    // With a hop time of 0.4 s the step is 1 / (0.4 x 8) = 0.3125, so a drop of more than 0.3
    // leaves a little room for rounding.
    EXPECT_LT(ball->Transform().Position().y, before - 0.3f);  // a step of 1 / (hop time x 8) a frame
    StepSeconds(2.0);
    EXPECT_FALSE(effect);
    EXPECT_EQ(deaths, 1);
}

TEST_F(PlayerControllerTest, TapsAfterTheLossDoNothing) {
    auto ball = StartOn();
    TapFrame();
    StepSeconds(kHopTime + kFrame);
    ASSERT_TRUE(ball->IsGameOver());
    const Vector3 before = ball->Transform().Position();
    TapFrame();
    TapFrame();
    // Height is left out of the comparison because the lost ball keeps falling; a hop would show
    // up as a change in x or z.
    EXPECT_EQ(ball->Transform().Position().x, before.x);
    EXPECT_EQ(ball->Transform().Position().z, before.z);
    EXPECT_EQ(deaths, 1);
}

TEST_F(PlayerControllerTest, ABombIsCollectedAndTheBallVanishes) {
    auto ball = StartOn();
    auto bomb = MakeCube(kRight, CubeType::bomb);
    TapFrame();
    StepSeconds(kHopTime + kFrame);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Collected(bomb));
    EXPECT_FALSE(ball->Find<engine::MeshVisual>()->Enabled());
}

TEST_F(PlayerControllerTest, TheVictoryCubeWinsOnceAndTheBallStaysOnIt) {
    auto ball = StartOn();
    auto victory = MakeCube(kRight, CubeType::victory);
    TapFrame();
    StepSeconds(kHopTime + kFrame);
    // Another second leaves time for two more hops, so a ball that hopped on, or a victory
    // announced again on a later frame, would be noticed.
    StepSeconds(1);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(ball->Transform().Position(), OnCube(kRight));
    EXPECT_FALSE(Collected(victory));
    EXPECT_EQ(victory->Transform().Position(), kRight);
}

TEST_F(PlayerControllerTest, TheBallsFirstFrameMakesItTheCamerasTarget) {
    // The camera has to exist before StartOn(), which runs the ball's first frame, the moment the
    // target is set.
    auto camera = MakeObject("Camera")->Add<CameraMover>();
    auto ball = StartOn();
    EXPECT_EQ(camera->FollowTarget, ball->OwnerRef());
}

}  // namespace
