/*
 * Drives a whole level from button press to score. Play presses a start control, takes the level
 * and ball that LevelManager then holds, plans on a map of them, and steps the engine while a
 * TapBot queues the taps. The loop ends through two flags that the hub subscriptions set during
 * engine steps, so the event hub must exist before a runner is built.
 */
#include "gameplay/bot/LevelRunner.h"

#include <stdexcept>

#include "gameplay/EventManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerController.h"
#include "gameplay/ScoreManager.h"
#include "gameplay/bot/BotHands.h"
#include "gameplay/bot/CourseMap.h"
#include "gameplay/bot/CoursePlanner.h"
#include "gameplay/bot/TapBot.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr const char* kStartMethod = "RestartLevel";

bool StartsALevel(const engine::Button& button) {
    // The click's listeners are matched by method name alone, whatever object they call.
    for (const auto& call : button.onClick->Calls())
        if (call.method == kStartMethod) return true;
    return false;
}

bool IsShown(const engine::Button& button) {
    auto canvas = button.FindAbove<engine::Canvas>();
    // A button with no canvas above it counts as not shown.
    return canvas && canvas->IsDrawn();
}

}  // namespace

LevelRunner::LevelRunner(engine::Engine& engine, double frameSeconds, BotHands* hands)
    : engine_(engine), frameSeconds_(frameSeconds), hands_(hands ? *hands : BotHands::Direct()) {
    EventManager& hub = EventManager::Required();
    // The handlers capture this, which is why the runner can't be copied.
    victorySeen_ = hub.OnVictoryAction.Subscribe([this] { victory_ = true; });
    deathSeen_ = hub.OnDeadAction.Subscribe([this] { death_ = true; });
}

void LevelRunner::PressStartControl() {
    for (const auto& button : engine::FindAllInScenes<engine::Button>())
        if (StartsALevel(*button) && IsShown(*button) && hands_.Press(engine_, *button)) return;
    throw std::runtime_error("no control that starts a level is shown");
}

LevelRunResult LevelRunner::Play(bool toWin) {
    // Cleared before the press, or the previous level's result would end the loop at once.
    victory_ = death_ = false;
    PressStartControl();
    LevelManager& levels = LevelManager::Required();
    auto ball = levels.LoadedBall ? levels.LoadedBall->Find<PlayerController>() : nullptr;
    if (!ball || !levels.LoadedLevel) throw std::runtime_error("the start control did not load a level and a ball");

    LevelRunResult result;
    result.level = levels.LevelNumber();
    // Must be read before the first step, because the course starts at the ball's current
    // position.
    const CourseMap map = CourseMap::Read(*levels.LoadedLevel, *ball);
    const CoursePlanner planner(map);
    const auto plan = toWin ? planner.BestWin() : planner.QuickestLoss();
    if (!plan)
        throw std::runtime_error("level " + std::to_string(result.level) + " cannot be " + (toWin ? "won" : "lost"));
    result.plannedCoins = plan->coins;

    TapBot bot(engine_, *ball, *plan, frameSeconds_, hands_);
    // The first tap has to be queued before the first step, and each AfterFrame follows its step
    // so that it sees the landings of that frame.
    bot.Begin();
    while (!victory_ && !death_) {
        if (engine_.QuitRequested())
            throw std::runtime_error("the game was closed during level " + std::to_string(result.level));
        // With the limit at 36000, that many steps may run and the next check throws.
        if (result.frames++ >= kFrameLimit)
            throw std::runtime_error("level " + std::to_string(result.level) + " gave no result in time");
        engine_.Step(frameSeconds_);
        bot.AfterFrame();
    }
    // Contacts of the last frames (a coin on the final cube) are delivered before the score
    // is read.
    for (int i = 0; i < kSettleFrames; ++i) engine_.Step(frameSeconds_);
    const ScoreManager& score = ScoreManager::Required();
    // If both flags were raised, the level counts as won. The settling frames above aren't
    // included in the frame count.
    result.won = victory_;
    result.coins = score.Score();
    result.levelCoins = score.TotalScore;
    return result;
}

std::string LevelRunner::Describe(const LevelRunResult& r) {
    return "level " + std::to_string(r.level) + ": " + (r.won ? "won" : "lost") + ", coins " + std::to_string(r.coins) +
           "/" + std::to_string(r.levelCoins) + ", frames " + std::to_string(r.frames);
}
