#include "gameplay/bot/LevelValidator.h"

#include <cstdio>
#include <exception>

#include "gameplay/LevelTemplate.h"
#include "gameplay/LevelsSO.h"
#include "gameplay/PlayerController.h"
#include "gameplay/bot/CourseMap.h"
#include "gameplay/bot/CoursePlanner.h"
#include "platform/core/Objects.h"
#include "platform/serialize/Instantiate.h"

namespace {

std::string Format(engine::Vector3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

// Reads the course of an instantiated level with its ball into `check`.
void Survey(const engine::SceneObject& level, const PlayerController& ball, LevelCheck& check) {
    if (auto stages = level.Find<LevelTemplate>()) check.stageCount = stages->StageCount;
    const CourseMap map = CourseMap::Read(level, ball);
    const CoursePlanner planner(map);
    if (const auto plan = planner.BestWin()) {
        check.winnable = true;
        check.hops = static_cast<int>(plan->hopsRight.size());
        check.planCoins = plan->coins;
    }
    const std::vector<bool> reachable = planner.ReachableCoins();
    for (std::size_t i = 0; i < map.Coins().size(); ++i) check.coins.push_back({map.Coins()[i], reachable[i]});
}

}  // namespace

std::vector<LevelCheck> LevelValidator::CheckList(const LevelsSO& list,
                                                  const engine::Ref<engine::ObjectTemplate>& ball) {
    std::vector<LevelCheck> checks;
    for (const auto& entry : list.Levels) checks.push_back(CheckLevel(entry.Name, entry.LevelTemplate, ball));
    return checks;
}

LevelCheck LevelValidator::CheckLevel(const std::string& name, const engine::Ref<engine::ObjectTemplate>& level,
                                      const engine::Ref<engine::ObjectTemplate>& ball) {
    LevelCheck check;
    check.name = name;
    engine::Ref<engine::SceneObject> levelObject;
    engine::Ref<engine::SceneObject> ballObject;
    try {
        levelObject = engine::Instantiate(level);
        ballObject = engine::Instantiate(ball);
        auto player = ballObject->Find<PlayerController>();
        if (!player) throw std::runtime_error("the ball template has no PlayerController");
        Survey(*levelObject, *player, check);
    } catch (const std::exception& e) {
        check.error = e.what();
    }
    engine::RemoveNow(levelObject);
    engine::RemoveNow(ballObject);
    return check;
}

std::string LevelValidator::Describe(const LevelCheck& check) {
    if (!check.error.empty()) return check.name + ": FAILED, the level cannot be instantiated: " + check.error + "\n";
    if (!check.winnable) return check.name + ": FAILED, no victory cube can be reached from the ball's start by hops\n";
    int reachable = 0;
    for (const CoinCheck& coin : check.coins) reachable += coin.reachable ? 1 : 0;
    std::string text = check.name + ": ok, won in " + std::to_string(check.hops) + " hops touching " +
                       std::to_string(check.planCoins) + " coins; " + std::to_string(reachable) + " of " +
                       std::to_string(check.coins.size()) + " coins reachable; stage count " +
                       std::to_string(check.stageCount) + "\n";
    for (const CoinCheck& coin : check.coins)
        text += "  coin at " + Format(coin.position) + ": " + (coin.reachable ? "reachable" : "unreachable") + "\n";
    return text;
}
