/*
 * Checks the levels that ship with the game, by playing and by planning. One test opens the
 * gameplay scene and lets the bot win, lose and win again; another validates the whole list
 * without playing it. BrokenCopyTest repeats the validation on a private copy of the assets with
 * small edits, to show that a bad level is reported by name. Two ways of loading are compared:
 * through the asset database, where a malformed file throws, and through CheckListFile, which
 * records the error for that level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "gameplay/LevelManager.h"
#include "gameplay/LevelsSO.h"
#include "gameplay/bot/LevelRunner.h"
#include "gameplay/bot/LevelValidator.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/PulseRecorder.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/FormatErrors.h"
#include "platform/serialize/ResourceLibrary.h"
#include "platform/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

class ShippedLevelsTest : public testing_support::EngineTest {
protected:
    // A panel that is not a root of the active scene counts as not drawn. One that is found must
    // carry a Canvas, as the result of Find is used directly.
    bool Drawn(const std::string& panel) const {
        auto root = engine->Scenes().ActiveScene().FindRoot(panel);
        return root && root->Find<engine::Canvas>()->IsDrawn();
    }
    // Loads the list as the game's assets do, from the database's current root, so BrokenCopyTest
    // can redirect it with SetRoot. A level that cannot be read makes the load throw before any
    // check is returned.
    std::vector<LevelCheck> CheckShippedList() {
        const auto list = engine::AssetDatabase::Current().LoadAs<LevelsSO>("levels/Levels.asset.json");
        return LevelValidator::CheckList(*list, engine::ResourceLibrary::Load("GG"));
    }

    engine::ScopedPrefs prefs;
    std::shared_ptr<engine::PulseRecorder> pulse = engine::PulseRecorder::Install();
};

TEST_F(ShippedLevelsTest, TheBotPlaysTheFirstTwoLevelsOfTheGameplaySceneEndToEnd) {
    engine->Scenes().Open("GameplayScene");
    // One frame runs before the menu is looked at and the runner is created, so the freshly opened
    // scene has been stepped once.
    engine->Step(LevelRunner::kFrameSeconds);
    EXPECT_TRUE(Drawn("MenuPanel"));
    LevelRunner runner(*engine);

    const LevelRunResult first = runner.Play(true);
    EXPECT_EQ(first.level, 1);
    EXPECT_TRUE(first.won);
    EXPECT_EQ(first.coins, first.plannedCoins);
    EXPECT_TRUE(Drawn("VictoryPanel"));
    EXPECT_FALSE(Drawn("MenuPanel"));

    // Losing on purpose comes between the two wins to show that level 2 is played again and not
    // skipped.
    const LevelRunResult lost = runner.Play(false);
    EXPECT_EQ(lost.level, 2);
    EXPECT_FALSE(lost.won);
    EXPECT_TRUE(Drawn("GameOverPanel"));

    const LevelRunResult second = runner.Play(true);
    EXPECT_EQ(second.level, 2);
    EXPECT_TRUE(second.won);
    EXPECT_EQ(second.coins, second.plannedCoins);
    EXPECT_EQ(LevelRunner::Describe(second), "level 2: won, coins " + std::to_string(second.coins) + "/" +
                                                 std::to_string(second.levelCoins) + ", frames " +
                                                 std::to_string(second.frames));

    // After two wins the stored list position is 2, counted from 0, and the level number is 3. The
    // loss in between changed neither.
    EXPECT_EQ(engine::Prefs::GetInt("LevelNumber", -1), 2);
    EXPECT_EQ(engine::Prefs::GetInt("LevelIndex", -1), 3);
    EXPECT_EQ(pulse->EventNames(), (std::vector<std::string>{"Start level", "Win level", "Start level", "Lose level",
                                                             "Start level", "Win level"}));
}

TEST_F(ShippedLevelsTest, EveryShippedLevelCanBeWon) {
    const auto checks = CheckShippedList();
    // Without a lower bound an empty list would pass, as the loop would have nothing to check.
    ASSERT_GE(checks.size(), 12u);
    for (const LevelCheck& check : checks) {
        EXPECT_TRUE(check.Passed()) << LevelValidator::Describe(check);
        EXPECT_EQ(check.UnreachableCoins(), 0) << LevelValidator::Describe(check);
        EXPECT_GE(check.stageCount, 1) << check.name;
        // Together with the lower bound of one stage, this also demands at least one coin in the
        // plan of each level.
        EXPECT_LE(check.stageCount, check.planCoins) << check.name;
    }
}

class BrokenCopyTest : public ShippedLevelsTest {
protected:
    BrokenCopyTest() {
        // Leftovers of an earlier run, including its edits, are cleared first. The path is ready
        // by now because member initialisers run before the constructor body, and the root is
        // switched once the copy is complete.
        fs::remove_all(copy);
        fs::create_directories(copy);
        fs::copy(DROPSTEP_ASSETS_DIR, copy, fs::copy_options::recursive);
        engine::AssetDatabase::Current().SetRoot(copy);
    }
    // Changes just the first occurrence of the text. A missing file reads as empty and so fails
    // the search too. The assertion returns from this helper alone, and the calling test carries
    // on with the file unedited.
    void Replace(const std::string& file, const std::string& from, const std::string& to) {
        std::stringstream text;
        text << std::ifstream(copy / file).rdbuf();
        std::string content = text.str();
        const auto at = content.find(from);
        ASSERT_NE(at, std::string::npos);
        content.replace(at, from.size(), to);
        // The temporary stream is closed at the end of the statement, so the new content is on
        // disk before a test loads it.
        std::ofstream(copy / file) << content;
    }

    // One copy per test: CTest runs the cases side by side.
    const fs::path copy = fs::path(DROPSTEP_TEST_BINARY_DIR) / "broken_assets" /
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(BrokenCopyTest, ALevelWithoutAReachableVictoryFailsByName) {
    // Turning the victory cube into a bomb keeps the file well formed, so the failure comes from
    // planning and not from loading.
    Replace("levels/Level03.template.json", "\"m_cubeType\": \"victory\"", "\"m_cubeType\": \"bomb\"");
    const auto checks = CheckShippedList();
    for (const LevelCheck& check : checks) EXPECT_EQ(check.Passed(), check.name != "Level 3") << check.name;
    EXPECT_EQ(LevelValidator::Describe(checks[2]),
              "Level 3: FAILED, no victory cube can be reached from the ball's start by hops\n");
}

TEST_F(BrokenCopyTest, AnUnreachableCoinFailsItsLevelUnlessAllowed) {
    // No hop goes towards +X, so a coin there is out of every sequence's reach.
    Replace("levels/Level02.template.json", "\"position\": [0, -1.25, -2]", "\"position\": [3, -1.25, -2]");
    const auto checks =
        LevelValidator::CheckListFile(copy / "levels/Levels.asset.json", engine::ResourceLibrary::Load("GG"));
    ASSERT_GE(checks.size(), 2u);
    EXPECT_EQ(checks[1].UnreachableCoins(), 1);
    EXPECT_FALSE(checks[1].Passed());
    // The same check result is judged by two rules: the course can still be won, so it passes once
    // unreachable coins are allowed.
    EXPECT_TRUE(checks[1].Passed(CoinRule::UnreachableCoinsAllowed));
    EXPECT_TRUE(LevelValidator::Describe(checks[1]).starts_with(
        "Level 2: FAILED, 1 coin no sequence of taps can reach, won in "))
        << LevelValidator::Describe(checks[1]);
    EXPECT_TRUE(
        LevelValidator::Describe(checks[1], CoinRule::UnreachableCoinsAllowed).starts_with("Level 2: ok, won in "));
    EXPECT_NE(LevelValidator::Describe(checks[1]).find("  coin at (3, -1.25, -2): unreachable\n"), std::string::npos);
    for (std::size_t i = 0; i < checks.size(); ++i) EXPECT_EQ(checks[i].Passed(), i != 1) << checks[i].name;
}

TEST_F(BrokenCopyTest, AMalformedLevelFileFailsThatLevelAloneWhenTheListFileIsChecked) {
    // Two kinds of damage are tried together: a misspelt member in one level and a list entry that
    // names a file which does not exist. Both failures must stay with their own level, at indexes
    // 4 and 6.
    Replace("levels/Level05.template.json", "\"objects\"", "\"object\"");
    Replace("levels/Levels.asset.json", "levels/Level07.template.json", "levels/None.template.json");
    const auto checks =
        LevelValidator::CheckListFile(copy / "levels/Levels.asset.json", engine::ResourceLibrary::Load("GG"));
    ASSERT_GE(checks.size(), 12u);
    for (const LevelCheck& check : checks)
        EXPECT_EQ(check.Passed(), check.name != "Level 5" && check.name != "Level 7") << check.name;
    EXPECT_TRUE(checks[4].error.starts_with("the level cannot be loaded: ")) << checks[4].error;
    EXPECT_NE(checks[4].error.find("Level05.template.json: /object: expected one of the members objects"),
              std::string::npos)
        << checks[4].error;
    EXPECT_NE(checks[6].error.find("there is no file"), std::string::npos) << checks[6].error;
    EXPECT_EQ(LevelValidator::Describe(checks[6]), "Level 7: FAILED, " + checks[6].error + "\n");
}

TEST_F(BrokenCopyTest, AMalformedLevelFileIsNamedInTheError) {
    Replace("levels/Level05.template.json", "\"objects\"", "\"object\"");
    try {
        CheckShippedList();
        // Reached if nothing was thrown. Without it, a load that accepted the damaged file would
        // pass unnoticed.
        FAIL() << "the list loaded";
    } catch (const engine::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("Level05.template.json"), std::string::npos) << e.what();
    }
}

}  // namespace
