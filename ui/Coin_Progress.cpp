/*
 * Listens for score changes from the first frame until removal; the text is left as authored until
 * the first change.
 */
#include "ui/Coin_Progress.h"

#include <string>

#include "gameplay/ScoreManager.h"
#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_CLASS(Coin_Progress, "Coin_Progress", engine::Component) {
    type.Field<&Coin_Progress::text>("text").Field<&Coin_Progress::score>("score");
}

void Coin_Progress::OnFirstFrame() { ScoreManager::Required().OnScoreChange.Add(this, &Coin_Progress::ShowScore); }

void Coin_Progress::OnRemove() {
    // The manager may already be gone at removal, so its absence is accepted here.
    if (ScoreManager* manager = ScoreManager::Instance())
        manager->OnScoreChange.Remove(this, &Coin_Progress::ShowScore);
}

void Coin_Progress::ShowScore(int newScore) { text->SetText(std::to_string(newScore)); }
