#include "gameplay/bot/TapBot.h"

#include <cmath>
#include <stdexcept>

#include "gameplay/EventManager.h"
#include "gameplay/PlayerController.h"
#include "platform/core/Engine.h"

TapBot::TapBot(engine::Engine& engine, const PlayerController& ball, CoursePlan plan, double frameSeconds,
               BotHands& hands)
    : engine_(engine), hands_(hands), plan_(std::move(plan)) {
    // A tap seen at a hop's frame j lands between j and j + 1 frames into the hop (the hop
    // that the first tap starts has already taken a step in that frame).
    const double middle = (ball.m_startJumpDelta + ball.m_baseJumpTime) / 2.0;
    framesToMidHop_ = static_cast<int>(std::ceil(middle / frameSeconds));
    if (framesToMidHop_ * frameSeconds < ball.m_startJumpDelta ||
        (framesToMidHop_ + 1) * frameSeconds >= ball.m_baseJumpTime)
        throw std::invalid_argument("the ball's redirect window leaves no frame to turn only the next hop");
    collecting_ =
        EventManager::Required().OnPointsCollectAction.Subscribe([this](int distance) { OnCubeCollected(distance); });
}

void TapBot::Begin() { Press(); }

void TapBot::AfterFrame() {
    while (handled_ < collected_) HopStarted(handled_++);
    if (pressAfterFrame_ && *pressAfterFrame_ <= frame_) {
        pressAfterFrame_.reset();
        Press();
    }
    ++frame_;
}

void TapBot::OnCubeCollected(int /*distance*/) { ++collected_; }

void TapBot::HopStarted(std::size_t hop) {
    if (hop >= plan_.hopsRight.size()) return;  // the last landing: no hop follows
    if (hop == 0) {
        movingRight_ = true;
        if (!plan_.hopsRight[0]) {
            Press();  // seen next frame, inside the redirect window: the first hop turns left
            movingRight_ = false;
        }
    }
    if (hop + 1 < plan_.hopsRight.size() && plan_.hopsRight[hop + 1] != movingRight_) {
        pressAfterFrame_ = frame_ + framesToMidHop_ - 1;
        movingRight_ = plan_.hopsRight[hop + 1];
    }
}

void TapBot::Press() {
    hands_.Tap(engine_);
    ++taps_;
}
