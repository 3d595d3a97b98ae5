#pragma once
// The game's sound effects, played as the hub and the score announce what happens: a hop
// for every cube the ball lands on, a jump for a cube that sends it further, a coin for every
// coin, and a win and a loss at the level's end.
#include "platform/core/Component.h"

class GameSounds : public engine::Component {
    DROPSTEP_OBJECT(GameSounds)
public:
    static constexpr const char* kHop = "hop";
    static constexpr const char* kJump = "jump";
    static constexpr const char* kCoin = "coin";
    static constexpr const char* kWin = "win";
    static constexpr const char* kLose = "lose";

    void OnFirstFrame() override;
    void OnRemove() override;

private:
    void Landed(int jumpDistance);
    void Scored(int score);
    void Won();
    void Lost();
};
