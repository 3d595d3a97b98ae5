/*
 * Checks how LevelManager picks, loads and reports levels in answer to hub events. The fixture
 * supplies a three-entry list and a score manager, and records the results and level updates the
 * hub announces. A test creates the manager, raises OnLevelStart and then a victory or a loss, and
 * reads the effect from the loaded objects, the log, the recorded events and the stored
 * preferences. The counters are stored on a victory and read when a manager is created, so
 * preferences a test sets must come before MakeLevelManager().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/LevelManager.h"
#include "gameplay/LevelTemplate.h"
#include "platform/core/Objects.h"
#include "tests/gameplay/fixtures/GameplayFixture.h"

namespace {

using engine::LogLevel;
using gameplay_testing::kFrame;

struct Result {
    int level;
    float progress;
};

class LevelManagerTest : public gameplay_testing::GameplayTest {
protected:
    LevelManagerTest() {
        UseAssetsWithBall("level_manager_assets");
        score = MakeScoreManager();
        // The last two arguments become the level total and TotalScore once the entry is loaded:
        // entry 0 gives 0 + 2 = 2 and 0 + 1 = 1, the numbers the fresh install test expects.
        for (int i = 0; i < 3; ++i)
            levels->Levels.push_back({"Level " + std::to_string(i), MakeLevel(i, i + 2, i + 1)});
        subscriptions.push_back(hub->OnResultAction.Subscribe([this](int level, float progress) {
            results.push_back({level, progress});
        }));
        subscriptions.push_back(hub->OnLevelUpdated.Subscribe([this](int level) { updates.push_back(level); }));
    }

    std::string LoadedName() const { return LevelManager::Instance()->LoadedLevel->Name(); }

    // Flattens the recorded events to pairs of name and level. std::get throws if "Level" holds
    // something other than a 32-bit integer, so a property of the wrong type fails the test
    // instead of slipping through.
    std::vector<std::pair<std::string, int>> Reported() const {
        std::vector<std::pair<std::string, int>> reported;
        for (const auto& e : pulse->Events())
            reported.emplace_back(e.name, std::get<std::int32_t>(e.properties.at("Level")));
        return reported;
    }

    engine::Ref<ScoreManager> score;
    std::vector<Result> results;
    std::vector<int> updates;
};

TEST_F(LevelManagerTest, NothingIsLoadedBeforeTheFirstLevelStart) {
    auto manager = MakeLevelManager();
    EXPECT_FALSE(manager->LoadedLevel);
    EXPECT_FALSE(manager->LoadedBall);
    EXPECT_EQ(manager->LevelNumber(), 1);
    EXPECT_TRUE(pulse->Events().empty());
}

TEST_F(LevelManagerTest, AFreshInstallLoadsTheFirstEntryAsLevelOneWithTheBallAndTheLevelTotals) {
    auto manager = MakeLevelManager();
    hub->OnLevelStart.Raise();
    EXPECT_EQ(LoadedName(), "Level0 copy");
    ASSERT_TRUE(manager->LoadedBall);
    EXPECT_EQ(manager->LoadedBall->Name(), "GG copy");
    EXPECT_EQ(Reported(), (std::vector<std::pair<std::string, int>>{{"Start level", 1}}));
    EXPECT_TRUE(Logged(LogLevel::Info, "Start Level1"));
    EXPECT_EQ(score->LevelTotalScore(), 2);
    EXPECT_EQ(score->TotalScore, 1);
    EXPECT_TRUE(Logged(LogLevel::Error, "1"));
}

TEST_F(LevelManagerTest, AVictoryReportsTheWonLevelThenAdvancesAndStoresBothCounters) {
    MakeLevelManager();
    hub->OnLevelStart.Raise();
    // Entry 0 has a level total of 2, so a score of 1 makes the reported progress 1 / 2 = 0.5. The
    // score is set after the level start because a start puts it back to zero.
    score->SetScore(1);
    hub->OnVictoryAction.Raise();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].level, 1);
    EXPECT_FLOAT_EQ(results[0].progress, 0.5f);
    EXPECT_EQ(Reported().back(), (std::pair<std::string, int>{"Win level", 1}));
    EXPECT_TRUE(Logged(LogLevel::Info, "Win Level1"));
    // The key "LevelNumber" stores the list position to load next, counted from 0, while
    // "LevelIndex" stores the growing number that LevelNumber() returns. After the first win they
    // are 1 and 2.
    EXPECT_EQ(engine::Prefs::GetInt("LevelNumber", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("LevelIndex", -1), 2);
    EXPECT_EQ(updates, std::vector<int>{2});
    EXPECT_EQ(LevelManager::Instance()->LevelNumber(), 2);

    hub->OnLevelStart.Raise();
    EXPECT_EQ(LoadedName(), "Level1 copy");
    EXPECT_EQ(Reported().back(), (std::pair<std::string, int>{"Start level", 2}));
}

TEST_F(LevelManagerTest, ALossKeepsTheCountersAndTheRestartReloadsTheSameLevel) {
    MakeLevelManager();
    hub->OnLevelStart.Raise();
    hub->OnDeadAction.Raise();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(Logged(LogLevel::Info, "Lose Level1"));
    // A loss before any victory writes no position, so the key is still absent and the restart
    // uses the manager's own unchanged counters.
    EXPECT_FALSE(engine::Prefs::HasKey("LevelNumber"));
    hub->OnLevelStart.Raise();
    EXPECT_EQ(LoadedName(), "Level0 copy");
    EXPECT_EQ(Reported(),
              (std::vector<std::pair<std::string, int>>{{"Start level", 1}, {"Lose level", 1}, {"Start level", 1}}));
    EXPECT_TRUE(updates.empty());
}

TEST_F(LevelManagerTest, PastTheLastEntryTheListWrapsWhileTheLevelNumberKeepsGrowing) {
    MakeLevelManager();
    for (int i = 0; i < 3; ++i) {
        hub->OnLevelStart.Raise();
        hub->OnVictoryAction.Raise();
    }
    // The stored position may be one past the last entry, here 3 in a list of three. It is wrapped
    // when the level loads, 3 mod 3 = 0, and the next victory stores 0 + 1 = 1.
    EXPECT_EQ(engine::Prefs::GetInt("LevelNumber", -1), 3);
    hub->OnLevelStart.Raise();
    EXPECT_EQ(LoadedName(), "Level0 copy");
    EXPECT_EQ(Reported().back(), (std::pair<std::string, int>{"Start level", 4}));
    EXPECT_EQ(engine::Prefs::GetInt("LevelNumber", -1), 3);  // rewritten by the next victory only
    hub->OnVictoryAction.Raise();
    EXPECT_EQ(engine::Prefs::GetInt("LevelNumber", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("LevelIndex", -1), 5);
}

// The two counters are independent: position 2 picks the third entry although the level number is
// 9, and neither is derived from the other.
TEST_F(LevelManagerTest, StoredCountersAreReadAtCreation) {
    engine::Prefs::SetInt("LevelNumber", 2);
    engine::Prefs::SetInt("LevelIndex", 9);
    auto manager = MakeLevelManager();
    EXPECT_EQ(manager->LevelNumber(), 9);
    hub->OnLevelStart.Raise();
    EXPECT_EQ(LoadedName(), "Level2 copy");
}

TEST_F(LevelManagerTest, AStoredPositionOutsideTheListWrapsIntoIt) {
    struct Row {
        int stored;
        const char* loaded;
    };
    // With three entries the expected position is the non-negative remainder: -1 gives 2, -3 gives
    // 0 and 7 gives 1. C++'s % keeps the sign of the left side, so -1 % 3 is -1 and could not be
    // used as an index. The smallest int is written as a subtraction because 2147483648 does not
    // fit in an int.
    for (const Row& row : {Row{-1, "Level2 copy"}, Row{-3, "Level0 copy"}, Row{-2147483647 - 1, "Level1 copy"},
                           Row{7, "Level1 copy"}, Row{2147483647, "Level1 copy"}}) {
        engine::Prefs::SetInt("LevelNumber", row.stored);
        auto manager = MakeLevelManager();
        hub->OnLevelStart.Raise();
        EXPECT_EQ(LoadedName(), row.loaded) << row.stored;
        hub->OnVictoryAction.Raise();
        const int next = engine::Prefs::GetInt("LevelNumber", -1);
        EXPECT_TRUE(next >= 1 && next <= 3) << row.stored << " then " << next;
        // The manager must be gone before the next row, since a second one would remove itself
        // while the first is registered and the new stored position would not be read.
        engine::RemoveNow(manager->Owner());
    }
}

TEST_F(LevelManagerTest, TheDisplayedLevelNumberStopsAtTheLargestInt) {
    engine::Prefs::SetInt("LevelIndex", 2147483647);
    auto manager = MakeLevelManager();
    hub->OnLevelStart.Raise();
    hub->OnVictoryAction.Raise();
    // Adding one to the largest int would overflow, so the number stays where it is. The victory
    // is still stored and announced, which is why updates holds one entry.
    EXPECT_EQ(manager->LevelNumber(), 2147483647);
    EXPECT_EQ(engine::Prefs::GetInt("LevelIndex", -1), 2147483647);
    EXPECT_EQ(updates, std::vector<int>{2147483647});
}

TEST_F(LevelManagerTest, ResetLevelForgetsTheStoredCountersButNotTheRunningOnes) {
    auto manager = MakeLevelManager();
    hub->OnLevelStart.Raise();
    hub->OnVictoryAction.Raise();
    // The method is looked up by name and argument count through the type information and invoked
    // on the object, so the test also fails if it is no longer registered there.
    const auto* reset = manager->GetType().FindMethod("ResetLevel", 0);
    ASSERT_TRUE(reset);
    EXPECT_TRUE(reset->Invoke(static_cast<engine::Object*>(manager.get()), {}).Ok());
    EXPECT_FALSE(engine::Prefs::HasKey("LevelNumber"));
    EXPECT_FALSE(engine::Prefs::HasKey("LevelIndex"));
    EXPECT_EQ(manager->LevelNumber(), 2);
    hub->OnLevelStart.Raise();
    EXPECT_EQ(LoadedName(), "Level1 copy");
}

TEST_F(LevelManagerTest, TwoLevelStartsInARowLeaveOneLevelAndOneBall) {
    MakeLevelManager();
    hub->OnLevelStart.Raise();
    hub->OnLevelStart.Raise();
    // One frame runs before the count, so a removal that is put off until a frame is stepped has
    // taken place by then.
    StepFrames(1, kFrame);
    const auto& roots = engine->Scenes().ActiveScene().Roots();
    const auto count = [&](const std::string& name) {
        return std::count_if(roots.begin(), roots.end(), [&](const auto& r) { return r->Name() == name; });
    };
    EXPECT_EQ(count("Level0 copy"), 1);
    EXPECT_EQ(count("GG copy"), 1);
}

TEST_F(LevelManagerTest, ASecondLevelManagerRemovesItsComponentOnly) {
    auto first = MakeLevelManager();
    auto object = MakeObject("Second");
    // The duplicate removes itself while being added, so Add returns an empty reference. The
    // object that was to carry it survives, and Instance() still points to the first manager.
    EXPECT_FALSE(object->Add<LevelManager>());
    EXPECT_TRUE(object);
    EXPECT_EQ(LevelManager::Instance(), first.get());
}

TEST_F(LevelManagerTest, AnEmptyLevelListIsReportedInsteadOfLoaded) {
    // With no entries there is no size to wrap a position by, so the start must end in the logged
    // error with LoadedLevel still empty.
    levels->Levels.clear();
    auto manager = MakeLevelManager();
    hub->OnLevelStart.Raise();
    EXPECT_FALSE(manager->LoadedLevel);
    EXPECT_TRUE(Logged(LogLevel::Error, "LevelManager: the level list has no levels to load"));
}

}  // namespace
