#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gameplay/LevelManager.h"
#include "gameplay/LevelTemplate.h"
#include "platform/render/MeshRenderer.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/SceneFiles.h"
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
        UseAssetsWithBall();
        score = MakeScoreManager();
        for (int i = 0; i < 3; ++i) levels->Levels.push_back({"Level " + std::to_string(i), MakeLevel(i)});
        hub->OnResultAction.Add(engine::HandlerKey::Token(this, &results),
                                [this](int level, float progress) { results.push_back({level, progress}); });
        hub->OnLevelUpdated.Add(engine::HandlerKey::Token(this, &updates), [this](int level) { updates.push_back(level); });
    }

    // An assets folder of the test's own whose resources hold a ball template named "GG".
    void UseAssetsWithBall() {
        const auto root = std::filesystem::path(DROPSTEP_TEST_BINARY_DIR) / "level_manager_assets";
        std::filesystem::create_directories(root / "resources");
        auto ball = MakeBall({0, gameplay_testing::kBallHeight, 0});
        ball->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(nullptr);
        ball->Owner().SetName("GG");
        engine::serialize::SaveTemplateFile(root / "resources/GG.template.json", ball->Owner());
        engine::DestroyImmediate(ball->OwnerRef());
        engine::AssetDatabase::Current().SetRoot(root);
    }

    // Level i: a root "Level<i>" with StageCount i + 2, a start cube and i + 1 coins.
    engine::Ref<engine::ObjectTemplate> MakeLevel(int i) {
        auto root = MakeObject("Level" + std::to_string(i));
        root->AddComponent<LevelTemplate>()->StageCount = i + 2;
        MakeCube({0, 0, 0}, CubeType::simple, 1, root);
        for (int c = 0; c <= i; ++c) MakeCoin({5.0f + static_cast<float>(c), 0, 0}, root);
        templates.push_back(engine::ObjectTemplate::FromObject(*root));
        engine::DestroyImmediate(root);
        return engine::Ref<engine::ObjectTemplate>(templates.back());
    }

    engine::Ref<LevelManager> MakeManager() {
        auto manager = MakeObject("Levels")->AddComponent<LevelManager>();
        manager->LevelsSO = engine::Ref<LevelsSO>(levels);
        StepFrames(1, kFrame);
        return manager;
    }

    std::string LoadedName() const { return LevelManager::Instance()->LoadedLevel->Name(); }

    std::vector<std::pair<std::string, int>> Reported() const {
        std::vector<std::pair<std::string, int>> reported;
        for (const auto& e : pulse->Events()) reported.emplace_back(e.name, std::get<std::int32_t>(e.properties.at("Level")));
        return reported;
    }

    std::vector<std::shared_ptr<engine::ObjectTemplate>> templates;
    std::shared_ptr<LevelsSO> levels = std::make_shared<LevelsSO>();
    engine::Ref<ScoreManager> score;
    std::vector<Result> results;
    std::vector<int> updates;
};

TEST_F(LevelManagerTest, NothingIsLoadedBeforeTheFirstLevelStart) {
    auto manager = MakeManager();
    EXPECT_FALSE(manager->LoadedLevel);
    EXPECT_FALSE(manager->LoadedBall);
    EXPECT_EQ(manager->LevelNumber(), 1);
    EXPECT_TRUE(pulse->Events().empty());
}

TEST_F(LevelManagerTest, AFreshInstallLoadsTheFirstEntryAsLevelOneWithTheBallAndTheLevelTotals) {
    auto manager = MakeManager();
    hub->OnLevelStart.Raise();
    EXPECT_EQ(LoadedName(), "Level0(Clone)");
    ASSERT_TRUE(manager->LoadedBall);
    EXPECT_EQ(manager->LoadedBall->Name(), "GG(Clone)");
    EXPECT_EQ(Reported(), (std::vector<std::pair<std::string, int>>{{"Start level", 1}}));
    EXPECT_TRUE(Logged(LogLevel::Info, "Start Level1"));
    EXPECT_EQ(score->LevelTotalScore(), 2);
    EXPECT_EQ(score->TotalScore, 1);
    EXPECT_TRUE(Logged(LogLevel::Error, "1"));
}

TEST_F(LevelManagerTest, AVictoryReportsTheWonLevelThenAdvancesAndStoresBothCounters) {
    MakeManager();
    hub->OnLevelStart.Raise();
    score->SetScore(1);
    hub->OnVictoryAction.Raise();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].level, 1);
    EXPECT_FLOAT_EQ(results[0].progress, 0.5f);
    EXPECT_EQ(Reported().back(), (std::pair<std::string, int>{"Win level", 1}));
    EXPECT_TRUE(Logged(LogLevel::Info, "Win Level1"));
    EXPECT_EQ(engine::Prefs::GetInt("LevelNumber", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("LevelIndex", -1), 2);
    EXPECT_EQ(updates, std::vector<int>{2});
    EXPECT_EQ(LevelManager::Instance()->LevelNumber(), 2);

    hub->OnLevelStart.Raise();
    EXPECT_EQ(LoadedName(), "Level1(Clone)");
    EXPECT_EQ(Reported().back(), (std::pair<std::string, int>{"Start level", 2}));
}

TEST_F(LevelManagerTest, ALossKeepsTheCountersAndTheRestartReloadsTheSameLevel) {
    MakeManager();
    hub->OnLevelStart.Raise();
    hub->OnDeadAction.Raise();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(Logged(LogLevel::Info, "Lose Level1"));
    EXPECT_FALSE(engine::Prefs::HasKey("LevelNumber"));
    hub->OnLevelStart.Raise();
    EXPECT_EQ(LoadedName(), "Level0(Clone)");
    EXPECT_EQ(Reported(), (std::vector<std::pair<std::string, int>>{{"Start level", 1}, {"Lose level", 1}, {"Start level", 1}}));
    EXPECT_TRUE(updates.empty());
}

TEST_F(LevelManagerTest, PastTheLastEntryTheListWrapsWhileTheLevelNumberKeepsGrowing) {
    MakeManager();
    for (int i = 0; i < 3; ++i) {
        hub->OnLevelStart.Raise();
        hub->OnVictoryAction.Raise();
    }
    EXPECT_EQ(engine::Prefs::GetInt("LevelNumber", -1), 3);
    hub->OnLevelStart.Raise();
    EXPECT_EQ(LoadedName(), "Level0(Clone)");
    EXPECT_EQ(Reported().back(), (std::pair<std::string, int>{"Start level", 4}));
    EXPECT_EQ(engine::Prefs::GetInt("LevelNumber", -1), 3);  // rewritten by the next victory only
    hub->OnVictoryAction.Raise();
    EXPECT_EQ(engine::Prefs::GetInt("LevelNumber", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("LevelIndex", -1), 5);
}

TEST_F(LevelManagerTest, StoredCountersAreReadAtCreation) {
    engine::Prefs::SetInt("LevelNumber", 2);
    engine::Prefs::SetInt("LevelIndex", 9);
    auto manager = MakeManager();
    EXPECT_EQ(manager->LevelNumber(), 9);
    hub->OnLevelStart.Raise();
    EXPECT_EQ(LoadedName(), "Level2(Clone)");
}

TEST_F(LevelManagerTest, ResetLevelForgetsTheStoredCountersButNotTheRunningOnes) {
    auto manager = MakeManager();
    hub->OnLevelStart.Raise();
    hub->OnVictoryAction.Raise();
    const auto* reset = manager->GetType().FindMethod("ResetLevel", 0);
    ASSERT_TRUE(reset);
    EXPECT_TRUE(reset->Invoke(static_cast<engine::Object*>(manager.get()), {}).Ok());
    EXPECT_FALSE(engine::Prefs::HasKey("LevelNumber"));
    EXPECT_FALSE(engine::Prefs::HasKey("LevelIndex"));
    EXPECT_EQ(manager->LevelNumber(), 2);
    hub->OnLevelStart.Raise();
    EXPECT_EQ(LoadedName(), "Level1(Clone)");
}

TEST_F(LevelManagerTest, TwoLevelStartsInARowLeaveOneLevelAndOneBall) {
    MakeManager();
    hub->OnLevelStart.Raise();
    hub->OnLevelStart.Raise();
    StepFrames(1, kFrame);
    const auto& roots = engine->Scenes().ActiveScene().Roots();
    const auto count = [&](const std::string& name) {
        return std::count_if(roots.begin(), roots.end(), [&](const auto& r) { return r->Name() == name; });
    };
    EXPECT_EQ(count("Level0(Clone)"), 1);
    EXPECT_EQ(count("GG(Clone)"), 1);
}

TEST_F(LevelManagerTest, ASecondLevelManagerRemovesItsComponentOnly) {
    auto first = MakeManager();
    auto object = MakeObject("Second");
    EXPECT_FALSE(object->AddComponent<LevelManager>());
    EXPECT_TRUE(object);
    EXPECT_EQ(LevelManager::Instance(), first.get());
}

TEST_F(LevelManagerTest, AnEmptyLevelListIsReportedInsteadOfLoaded) {
    levels->Levels.clear();
    auto manager = MakeManager();
    hub->OnLevelStart.Raise();
    EXPECT_FALSE(manager->LoadedLevel);
    EXPECT_TRUE(Logged(LogLevel::Error, "LevelManager: the level list has no levels to load"));
}

}  // namespace
