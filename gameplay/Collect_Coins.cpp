/*
 * Recognises the ball by the PlayerController on the touching object, raises the score through
 * ScoreManager and then removes the coin; other colliders are ignored.
 */
#include "gameplay/Collect_Coins.h"

#include "gameplay/PlayerController.h"
#include "gameplay/ScoreManager.h"
#include "platform/core/Objects.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_CLASS(Collect_Coins, "Collect_Coins", engine::Component) {}

void Collect_Coins::OnContact(engine::Collider& other) {
    if (!other.Owner().Find<PlayerController>()) return;
    ScoreManager& score = ScoreManager::Required();
    score.SetScore(score.Score() + 1);
    engine::Remove(Owner());
}
