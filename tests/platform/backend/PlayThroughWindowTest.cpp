#include <gtest/gtest.h>

#include "gameplay/bot/BotHands.h"
#include "gameplay/bot/LevelRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/UIEventSystem.h"
#include "tests/platform/backend/WindowFixture.h"

namespace {

// The bot's presses as a player's mouse makes them: events on SDL's queue, which the window
// delivers at the start of the next frame.
class MouseHands final : public BotHands {
public:
    void Tap(engine::Engine&) override {
        testing_support::PushClick({180, 80});  // low on the screen, clear of the HUD
        ++taps;
    }
    bool Press(engine::Engine& engine, engine::Button& button) override {
        const engine::Rect r = button.Owner().Find<engine::LayoutRect>()->ScreenRect();
        testing_support::PushClick({r.x + r.width / 2, r.y + r.height / 2});
        engine.Step(LevelRunner::kFrameSeconds);
        pressedByPointer = engine::UIEventSystem::Of(engine).PressTakenByUI();
        return pressedByPointer;
    }
    int taps = 0;
    bool pressedByPointer = false;
};

class PlayThroughWindowTest : public testing_support::WindowTest {};

TEST_F(PlayThroughWindowTest, AWholeLevelIsWonWithClicksThroughTheWindowsEvents) {
    engine->Scenes().Open("GameplayScene");
    engine->Step(LevelRunner::kFrameSeconds);
    MouseHands hands;
    LevelRunner runner(*engine, LevelRunner::kFrameSeconds, &hands);

    const LevelRunResult won = runner.Play(true);
    EXPECT_TRUE(won.won);
    EXPECT_EQ(won.level, 1);
    EXPECT_EQ(won.coins, won.plannedCoins);
    EXPECT_TRUE(hands.pressedByPointer);
    EXPECT_GT(hands.taps, 1);

    // The victory panel's button, clicked the same way, starts level 2.
    const LevelRunResult lost = runner.Play(false);
    EXPECT_EQ(lost.level, 2);
    EXPECT_FALSE(lost.won);
}

}  // namespace
