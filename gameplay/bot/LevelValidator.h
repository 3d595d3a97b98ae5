#pragma once
// Checks the levels of a level list the way the ball will play them: each level is
// instantiated with the ball, its course is read, and the planner says whether a victory
// cube can be reached from the ball's start by hops, with how many coins, and which coins
// any hop sequence can touch. A level passes when it can be won and (unless allowed) every
// coin can be touched.
#include <filesystem>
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

// Whether a level with a coin no hop sequence reaches passes (levels being worked on).
enum class CoinRule { EveryCoinReachable, UnreachableCoinsAllowed };

struct LevelCheck {
    std::string name;   // the list entry's label
    std::string error;  // why the level could not be loaded or instantiated; empty when it could
    bool winnable = false;
    int hops = 0;       // of the winning plan with the most coins
    int planCoins = 0;  // coins that plan touches
    int stageCount = 0;
    std::vector<CoinCheck> coins;

    int UnreachableCoins() const;
    bool Passed(CoinRule rule = CoinRule::EveryCoinReachable) const;
};

class LevelValidator {
public:
    // Every entry of the list, in order, with the ball template. Runs in the current engine
    // and leaves nothing behind in its scene.
    static std::vector<LevelCheck> CheckList(const LevelsSO& list, const engine::Ref<engine::ObjectTemplate>& ball);
    // The same for a level list file, read entry by entry: a level whose file cannot be
    // loaded fails alone. Throws FormatError when the list file itself is malformed.
    static std::vector<LevelCheck> CheckListFile(const std::filesystem::path& file,
                                                 const engine::Ref<engine::ObjectTemplate>& ball);
    static LevelCheck CheckLevel(const std::string& name, const engine::Ref<engine::ObjectTemplate>& level,
                                 const engine::Ref<engine::ObjectTemplate>& ball);

    // The report of one level: a headline, then one line per coin.
    static std::string Describe(const LevelCheck& check, CoinRule rule = CoinRule::EveryCoinReachable);
};
