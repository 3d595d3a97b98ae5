/*
 * Turns hub events and score changes into sound effects. OnFirstFrame subscribes the handlers and
 * OnRemove takes the same ones off again, so both lists must stay in step.
 */
#include "gameplay/GameSounds.h"

#include "gameplay/EventManager.h"
#include "gameplay/ScoreManager.h"
#include "platform/audio/Audio.h"
#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_CLASS(GameSounds, "GameSounds", engine::Component) {}

void GameSounds::OnFirstFrame() {
    // Required() throws when nothing is registered, so the hub and the score manager must have run
    // their OnCreate before this.
    EventManager& hub = EventManager::Required();
    hub.OnPointsCollectAction.Add(this, &GameSounds::Landed);
    hub.OnVictoryAction.Add(this, &GameSounds::Won);
    hub.OnDeadAction.Add(this, &GameSounds::Lost);
    ScoreManager::Required().OnScoreChange.Add(this, &GameSounds::Scored);
}

void GameSounds::OnRemove() {
    // The hub may already be gone during teardown, so removal tests the instance instead of
    // calling Required().
    if (EventManager* hub = EventManager::instance.get()) {
        hub->OnPointsCollectAction.Remove(this, &GameSounds::Landed);
        hub->OnVictoryAction.Remove(this, &GameSounds::Won);
        hub->OnDeadAction.Remove(this, &GameSounds::Lost);
    }
    if (ScoreManager* score = ScoreManager::Instance()) score->OnScoreChange.Remove(this, &GameSounds::Scored);
}

// A distance of 2 or more plays the jump sound; 1 or less plays the hop.
void GameSounds::Landed(int jumpDistance) { engine::Audio::Play(jumpDistance > 1 ? kJump : kHop); }

// The score is also written back to 0 when a level starts; only a rise is a coin.
void GameSounds::Scored(int score) {
    if (score > 0) engine::Audio::Play(kCoin);
}

void GameSounds::Won() { engine::Audio::Play(kWin); }

void GameSounds::Lost() { engine::Audio::Play(kLose); }
