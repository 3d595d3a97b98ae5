/*
 * Feeds the heads-up display from two event sources. Score changes reach UpdateScore, which
 * rewrites the score text and moves the bar; level updates reach RestartLevel. Listeners are added
 * on the first frame and taken off on removal.
 */
#include "ui/GameplayPanel.h"

#include "gameplay/EventManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ScoreManager.h"
#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_CLASS(GameplayPanel, "GameplayPanel", engine::Component) {
    type.Authored<&GameplayPanel::m_levelText>("m_levelText")
        .Authored<&GameplayPanel::m_scoreText>("m_scoreText")
        .Authored<&GameplayPanel::m_progressBar>("m_progressBar");
}

void GameplayPanel::OnFirstFrame() {
    scoreBuilder.reserve(kBuilderCapacity);
    ScoreManager::Required().OnScoreChange.Add(this, &GameplayPanel::UpdateScore);
    EventManager::Required().OnLevelUpdated.Add(this, &GameplayPanel::RestartLevel);
    // Level updates raised before the subscription are not heard, so the current level is read and
    // shown here once.
    const int level = LevelManager::Required().LevelNumber();
    m_levelText->SetText(std::to_string(level));
    m_progressBar->OnLevelChange(level);
}

void GameplayPanel::OnRemove() {
    // Either manager may be gone by now, so a null one is skipped.
    if (ScoreManager* score = ScoreManager::Instance()) score->OnScoreChange.Remove(this, &GameplayPanel::UpdateScore);
    if (EventManager* hub = EventManager::instance.get())
        hub->OnLevelUpdated.Remove(this, &GameplayPanel::RestartLevel);
}

void GameplayPanel::UpdateScore(int score) {
    scoreBuilder.clear();
    scoreBuilder.append(std::to_string(score));
    m_scoreText->SetText(scoreBuilder);
    const int total = ScoreManager::Required().LevelTotalScore();
    // A total below 1 leaves the bar alone and avoids a division by zero. The casts keep the
    // fraction: 30 of 120 gives 0.25, where integer division would give 0.
    if (total >= 1) m_progressBar->UpdateSlider(static_cast<float>(score) / static_cast<float>(total));
}

void GameplayPanel::RestartLevel(int level) {
    m_levelText->SetText(std::to_string(level));
    m_progressBar->OnLevelChange(level);
}
