/*
 * Plays starts, losses, wins and retries against a complete HUD and checks which canvases are
 * drawn and what their texts say. SetUp prepares the assets, the score manager and two levels; a
 * test then stores any preferences it needs and calls Open. Play is started through the manager's
 * RestartLevel, and the tests stand in for the game by setting the score or raising the hub's
 * actions.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "tests/ui/HudFixture.h"

namespace {

using engine::LogLevel;
using gameplay_testing::kFrame;

class PanelsTest : public hud_testing::HudTest {
protected:
    void SetUp() override {
        UseAssetsWithBall("panels_assets");
        score = MakeScoreManager();
        // Four stages and five coins: the bar measures the score against the 4, the result panels
        // against the 5.
        levels->Levels.push_back({"five coins", MakeLevel(0, 4, 5)});
        levels->Levels.push_back({"no stages", MakeLevel(1, 0, 2)});
    }

    void Open(bool withMenu = true) {
        // The HUD is built before the level manager, so its panels exist when the manager comes
        // up. Preferences must be stored before this call to be seen in the first display.
        hud = MakeHud(withMenu);
        MakeLevelManager();
    }

    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text->GetText(); }
    bool Drawn(const engine::Ref<engine::Canvas>& canvas) const { return canvas->IsDrawn(); }
    // The heads-up display's level text and the bar's two numbers.
    void ExpectLevelShown(int level) const {
        EXPECT_EQ(TextOf(hud.levelText), std::to_string(level));
        EXPECT_EQ(TextOf(hud.bar.current), std::to_string(level));
        EXPECT_EQ(TextOf(hud.bar.next), std::to_string(level + 1));
    }

    hud_testing::Hud hud;
    engine::Ref<ScoreManager> score;
};

TEST_F(PanelsTest, TheOpenedSceneShowsTheAuthoredPanelAndTheStoredLevelNumber) {
    // The number shown comes from "LevelIndex"; the entry played from the list is chosen by
    // "LevelNumber", as a later test does.
    engine::Prefs::SetInt("LevelIndex", 5);
    Open();
    EXPECT_TRUE(Drawn(hud.menu));
    EXPECT_FALSE(Drawn(hud.gameplay));
    ExpectLevelShown(5);
}

TEST_F(PanelsTest, StartingALevelShowsTheHeadsUpDisplayWithScoreZero) {
    Open();
    hud.manager->RestartLevel();
    EXPECT_TRUE(Drawn(hud.gameplay));
    EXPECT_FALSE(Drawn(hud.menu));
    EXPECT_FALSE(Drawn(hud.gameover));
    EXPECT_FALSE(Drawn(hud.victory));
    EXPECT_EQ(TextOf(hud.scoreText), "0");
    EXPECT_TRUE(LevelManager::Required().LoadedLevel);
}

TEST_F(PanelsTest, ACoinMovesTheScoreTextAndTheBarTowardsScoreOverStageCount) {
    Open();
    hud.manager->RestartLevel();
    // One second outlasts the bar's 0.5 s fill, so a run begun by the restart is over and the
    // coin's run is not queued behind it.
    StepSeconds(1);
    score->SetScore(1);
    EXPECT_EQ(TextOf(hud.scoreText), "1");
    StepSeconds(hud_testing::kBarFillTime + 2 * kFrame);
    // One coin over four stages is 1 / 4 = 0.25.
    EXPECT_FLOAT_EQ(hud.bar.slider->Value(), 0.25f);
}

TEST_F(PanelsTest, LosingWithNoCoinsShowsTheGameOverPanelWithTheLevelAndZeroOutOfTheCoins) {
    Open();
    hud.manager->RestartLevel();
    hub->OnDeadAction.Raise();
    EXPECT_TRUE(Drawn(hud.gameover));
    EXPECT_FALSE(Drawn(hud.gameplay));
    EXPECT_EQ(TextOf(hud.gameoverLevel), "LEVEL 1");
    EXPECT_EQ(TextOf(hud.gameoverProgress), "0/5");
    EXPECT_EQ(TextOf(hud.victoryLevel), "LEVEL 1");  // both result panels hear every result
}

TEST_F(PanelsTest, WinningThreeOfFiveShowsTheWonLevelAndTheCoinsWhileTheHudAlreadyShowsTheNext) {
    Open();
    hud.manager->RestartLevel();
    score->SetScore(3);
    // Drops what starting the level logged, so the exact comparison below sees only entries made
    // by the victory.
    log->Clear();
    hub->OnVictoryAction.Raise();
    EXPECT_TRUE(Drawn(hud.victory));
    EXPECT_FALSE(Drawn(hud.gameplay));
    EXPECT_EQ(TextOf(hud.victoryLevel), "LEVEL 1");
    EXPECT_EQ(TextOf(hud.victoryProgress), "3/5");
    EXPECT_EQ(log->Texts(LogLevel::Error), std::vector<std::string>{"5"});
    // The level number has already moved from 1 to 2 here, yet the victory panel must keep the
    // level just won.
    ExpectLevelShown(2);
}

TEST_F(PanelsTest, RetryHidesTheGameOverPanelAndShowsTheHudWithScoreZero) {
    Open();
    hud.manager->RestartLevel();
    // A score other than 0 is needed, or the final check could not tell a reset from an untouched
    // text.
    score->SetScore(2);
    hub->OnDeadAction.Raise();
    hud.manager->RestartLevel();
    EXPECT_FALSE(Drawn(hud.gameover));
    EXPECT_TRUE(Drawn(hud.gameplay));
    EXPECT_EQ(TextOf(hud.scoreText), "0");
}

TEST_F(PanelsTest, ASceneWithoutAMenuPanelStartsLevelsNormally) {
    Open(false);
    hud.manager->RestartLevel();
    EXPECT_TRUE(Drawn(hud.gameplay));
    EXPECT_TRUE(LevelManager::Required().LoadedLevel);
}

TEST_F(PanelsTest, ALevelWithoutStagesShowsTheScoreButNeverMovesTheBar) {
    // Index 1 picks the second list entry, the one with zero stages.
    engine::Prefs::SetInt("LevelNumber", 1);
    Open();
    hud.manager->RestartLevel();
    score->SetScore(1);
    StepSeconds(2);
    EXPECT_EQ(TextOf(hud.scoreText), "1");
    // Two seconds is ample for a fill, so 0 means that no run was started. A score of 1 over 0
    // stages has no usable fraction.
    EXPECT_EQ(hud.bar.slider->Value(), 0.0f);
}

TEST_F(PanelsTest, AMissingResultPanelIsReportedAndTheGameGoesOn) {
    Open();
    // Replaces the canvas MakeHud assigned with an empty reference.
    SetField(*hud.manager, "_gameoverPanel", engine::Ref<engine::Canvas>());
    hud.manager->RestartLevel();
    hub->OnDeadAction.Raise();
    EXPECT_TRUE(
        Logged(LogLevel::Error, "UIManager: _gameoverPanel is not set to a canvas with its GameOverPanel component"));
    // The gameplay panel is hidden even though there is no panel to show in its place, and the
    // restart below still recovers.
    EXPECT_FALSE(Drawn(hud.gameplay));
    hud.manager->RestartLevel();
    EXPECT_TRUE(Drawn(hud.gameplay));
}

TEST_F(PanelsTest, AControlWhoseAuthoredCallNamesRestartLevelStartsALevel) {
    Open();
    // The button sits under the menu's object, which is shown at this point.
    auto start = MakeObject("Start", hud.menu->OwnerRef())->Add<engine::Button>();
    engine::UICall call;
    // The call holds a general object reference and a method name, so the method is found by its
    // reflected name at the click.
    call.target = engine::Ref<engine::EngineObject>(hud.manager);
    call.method = "RestartLevel";
    start->onClick->AddCall(call);
    EXPECT_TRUE(start->Click());
    EXPECT_TRUE(Drawn(hud.gameplay));
    EXPECT_TRUE(LevelManager::Required().LoadedLevel);
}

}  // namespace
