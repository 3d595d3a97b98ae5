#pragma once
// Presses the taps of a plan at the right frames, through the engine's normal input queue.
// The first tap starts the ball (its first hop goes right; a second tap on the next frame
// turns it left when the plan says so). Every other change of direction is a tap in the
// middle of the hop before, after the redirect window, so the hop in flight keeps its
// landing point and only the next hop turns. Hop starts are seen on the hub: each landing
// collects the cube under the ball.
#include <cstdint>
#include <optional>

#include "gameplay/bot/BotHands.h"
#include "gameplay/bot/CoursePlanner.h"
#include "platform/reflect/Event.h"

namespace engine {
class Engine;
}
class PlayerController;

class TapBot {
public:
    // Fails with an invalid-argument error when the ball's redirect window leaves no frame
    // inside a hop for a tap that only turns the next hop.
    TapBot(engine::Engine& engine, const PlayerController& ball, CoursePlan plan, double frameSeconds,
           BotHands& hands = BotHands::Direct());
    TapBot(const TapBot&) = delete;
    TapBot& operator=(const TapBot&) = delete;

    // Queues the first tap: the ball starts in the next frame.
    void Begin();
    // Call after every frame: queues the tap the next frame needs, if any.
    void AfterFrame();

    int TapsPressed() const { return taps_; }

private:
    void OnCubeCollected(int distance);
    void HopStarted(std::size_t hop);
    void Press();

    engine::Engine& engine_;
    BotHands& hands_;
    CoursePlan plan_;
    int framesToMidHop_ = 0;  // from a hop's start to a tap that only turns the next hop
    std::int64_t frame_ = 0;
    std::size_t collected_ = 0;
    std::size_t handled_ = 0;
    bool movingRight_ = false;  // the ball's direction for its next hop, as the taps set it
    std::optional<std::int64_t> pressAfterFrame_;
    int taps_ = 0;
    engine::Subscription collecting_;  // the hub's cube collections, for the bot's lifetime
};
