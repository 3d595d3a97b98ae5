/*
 * Holds the running level's score and announces it to listeners. The hub's level-start event runs
 * ResetPoints, which goes through SetScore like an outside write to Score, so a reset is heard
 * too. The first manager created registers itself in `_instance`, which Instance() and Required()
 * read.
 */
#include "gameplay/ScoreManager.h"

#include "gameplay/EventManager.h"
#include "gameplay/RaiseIfHeard.h"
#include "gameplay/RequiredInstance.h"
#include "platform/core/Objects.h"
#include "platform/reflect/Registration.h"

engine::Ref<ScoreManager> ScoreManager::_instance;

DROPSTEP_REFLECT_CLASS(ScoreManager, "ScoreManager", engine::Component) {
    type.Field<&ScoreManager::TotalScore>("TotalScore")
        .Event<&ScoreManager::OnScoreChange>("OnScoreChange")
        .Property<&ScoreManager::LevelTotalScore, &ScoreManager::SetLevelTotalScore>("LevelTotalScore")
        .Property<&ScoreManager::Score, &ScoreManager::SetScore>("Score")
        .Method<&ScoreManager::GetProgress>("GetProgress")
        .Method<&ScoreManager::ResetPoints>("ResetPoints");
}

void ScoreManager::OnCreate() {
    if (_instance) {
        // Just this component is removed; its scene object stays, and `_instance` keeps the first
        // manager.
        engine::RemoveNow(*this);
        return;
    }
    _instance = engine::Ref<ScoreManager>(this);
}

void ScoreManager::OnFirstFrame() { EventManager::Required().OnLevelStart.Add(this, &ScoreManager::ResetPoints); }

void ScoreManager::OnRemove() {
    if (auto* hub = EventManager::instance.get()) hub->OnLevelStart.Remove(this, &ScoreManager::ResetPoints);
}

void ScoreManager::SetScore(int score) {
    // Stored before the announcement, so a listener that reads Score() already sees the new value.
    _score = score;
    RaiseIfHeard(OnScoreChange, score);
}

// The casts keep the fraction that integer division would lose: 3 of 12 points gives 0.25.
float ScoreManager::GetProgress() const { return static_cast<float>(_score) / static_cast<float>(_levelTotalScore); }

void ScoreManager::ResetPoints() { SetScore(0); }

ScoreManager& ScoreManager::Required() { return RequiredInstance(_instance, "ScoreManager"); }
