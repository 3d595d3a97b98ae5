#pragma once
// Plays levels of the loaded gameplay scene the way a player would: it presses the shown
// control that starts a level (the menu's start, the victory panel's next, the game-over
// panel's retry), plans the new level, and taps through it until the ball wins or is lost.
#include <cstdint>
#include <string>

#include "platform/reflect/Event.h"

class BotHands;
namespace engine {
class Engine;
}

struct LevelRunResult {
    int level = 0;  // the displayed level number
    bool won = false;
    int coins = 0;            // coins collected
    int levelCoins = 0;       // coins in the level
    int plannedCoins = 0;     // coins the plan expected
    std::int64_t frames = 0;  // from the start control to the result
};

class LevelRunner {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr std::int64_t kFrameLimit = 60 * 60 * 10;  // ten minutes of play
    static constexpr int kSettleFrames = 30;

    // Without hands the bot presses directly (BotHands::Direct).
    explicit LevelRunner(engine::Engine& engine, double frameSeconds = kFrameSeconds, BotHands* hands = nullptr);
    LevelRunner(const LevelRunner&) = delete;
    LevelRunner& operator=(const LevelRunner&) = delete;

    // Starts the next level and plays it to win (or to lose). Fails with a runtime error
    // when no start control is shown, the level cannot be played as asked, no result
    // comes within the frame limit, or the application is asked to quit.
    LevelRunResult Play(bool toWin);

    // The line a run prints for one level.
    static std::string Describe(const LevelRunResult& result);

private:
    void PressStartControl();

    engine::Engine& engine_;
    double frameSeconds_;
    BotHands& hands_;
    bool victory_ = false;
    bool death_ = false;
    engine::Subscription victorySeen_;  // the hub's results, for the runner's lifetime
    engine::Subscription deathSeen_;
};
