#pragma once
// Checks the levels of a level list the way the ball will play them: each level is
// instantiated with the ball, its course is read, and the planner says whether a victory
// cube can be reached from the ball's start by hops, with how many coins, and which coins
// any hop sequence can touch.
#include <string>
#include <vector>

#include "platform/reflect/Math.h"
#include "platform/reflect/Ref.h"
#include "platform/serialize/ObjectTemplate.h"

class LevelsSO;

struct CoinCheck {
    engine::Vector3 position;
    bool reachable = false;
};

struct LevelCheck {
    std::string name;   // the list entry's label
    std::string error;  // why the level could not be instantiated; empty when it could
    bool winnable = false;
    int hops = 0;       // of the winning plan with the most coins
    int planCoins = 0;  // coins that plan touches
    int stageCount = 0;
    std::vector<CoinCheck> coins;

    bool Passed() const { return error.empty() && winnable; }
};

class LevelValidator {
public:
    // Every entry of the list, in order, with the ball template. Runs in the current engine
    // and leaves nothing behind in its scene.
    static std::vector<LevelCheck> CheckList(const LevelsSO& list, const engine::Ref<engine::ObjectTemplate>& ball);
    static LevelCheck CheckLevel(const std::string& name, const engine::Ref<engine::ObjectTemplate>& level,
                                 const engine::Ref<engine::ObjectTemplate>& ball);

    // The report of one level: a headline, then one line per coin.
    static std::string Describe(const LevelCheck& check);
};
