/*
 * Builds a staircase level in code, turns it into a template and plays it in the gameplay scene.
 * PlayingScene's members are initialised in declaration order, so the engine exists before
 * CourseTemplate creates any objects. The constructor then opens the scene, installs the one-level
 * list, subscribes to both endings and calls Restart, which leaves the level warmed up.
 */
#include "bench/PlayingCourse.h"

#include "gameplay/Collect_Coins.h"
#include "gameplay/CubeBlock.h"
#include "gameplay/EventManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelTemplate.h"
#include "platform/core/Objects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshVisual.h"
#include "platform/serialize/AssetDatabase.h"
#include "ui/UIManager.h"

namespace bench::course {

namespace {
constexpr int kCubeLayer = 8;
constexpr int kCoinLayer = 9;
}  // namespace

// Each cube lies one unit lower and one unit further along negative z than the one before: cube 3
// is at (0, -3, -3).
engine::Vector3 CubeAt(int i) { return {0, static_cast<float>(-i), static_cast<float>(-i)}; }

engine::Ref<engine::SceneObject> BuildCourse() {
    auto& assets = engine::AssetDatabase::Current();
    const auto cubeMaterial = assets.LoadAs<engine::Material>("materials/Cube.asset.json");
    const auto coinMaterial = assets.LoadAs<engine::Material>("materials/Coin.asset.json");
    auto root = engine::SceneObject::Create("Course");
    root->Add<LevelTemplate>()->StageCount = kCubes / kCoinEvery;
    for (int i = 0; i < kCubes; ++i) {
        auto cube = engine::SceneObject::Create("Block_0", root);
        cube->SetLayer(kCubeLayer);
        cube->Transform().SetLocalPosition(CubeAt(i));
        cube->Add<engine::BoxCollider>();
        cube->Add<engine::MeshVisual>()->SetSharedMaterial(cubeMaterial);
        cube->Add<CubeBlock>();
        // Cubes 4, 9, 14 and so on up to 499 carry a coin, 100 in all, which equals the StageCount
        // of 500 / 5 set above. The coin over cube 4 sits at (0, -3.25, -4).
        if (i % kCoinEvery != kCoinEvery - 1) continue;
        auto coin = engine::SceneObject::Create("Coin", root);
        coin->SetLayer(kCoinLayer);
        coin->Transform().SetLocalPosition(CubeAt(i) + engine::Vector3{0, kBallHeight, 0});
        auto trigger = coin->Add<engine::SphereCollider>();
        trigger->SetRadius(kCoinRadius);
        trigger->SetIsTrigger(true);
        coin->Add<engine::MeshVisual>()->SetSharedMaterial(coinMaterial);
        coin->Add<Collect_Coins>();
    }
    return root;
}

std::shared_ptr<engine::ObjectTemplate> CourseTemplate() {
    const auto original = BuildCourse();
    auto course = engine::ObjectTemplate::FromObject(*original);
    // The built objects serve only as the source of the template, so they are removed before the
    // gameplay scene opens.
    engine::RemoveNow(original);
    return course;
}

PlayingScene::PlayingScene() {
    engine_.Scenes().Open("GameplayScene");
    list_->Levels.push_back({"Course", engine::Ref<engine::ObjectTemplate>(course_)});
    LevelManager::Required().LevelsSO = engine::Ref<LevelsSO>(list_);
    engine_.Step(kFrame);
    EventManager& hub = EventManager::Required();
    for (engine::Event<>* ending : {&hub.OnDeadAction, &hub.OnVictoryAction})
        endings_.push_back(ending->Subscribe([this] { over_ = true; }));
    Restart();
}

void PlayingScene::Restart() {
    // Cleared before the warm-up, so a level that ends within those 120 frames, two seconds of
    // game time, already shows in Over when this returns.
    over_ = false;
    engine::FindFirstInScenes<UIManager>()->RestartLevel();
    engine_.Input().QueuePrimaryPress();
    for (int i = 0; i < kWarmFrames; ++i) Frame();
}

}  // namespace bench::course
