/*
 * Fills two texts at different moments: the level when the result event arrives, the coins when
 * Init is called. Both build their string in myBuilder, which each clears first.
 */
#include "ui/ResultPanel.h"

#include "gameplay/EventManager.h"
#include "gameplay/ScoreManager.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registration.h"

// The texts are not registered here; the derived panels expose them as authored fields.
DROPSTEP_REFLECT_CLASS(ResultPanel, "ResultPanel", engine::Component) { type.Method<&ResultPanel::Init>("Init"); }

void ResultPanel::OnFirstFrame() {
    myBuilder.reserve(kBuilderCapacity);
    EventManager::Required().OnResultAction.Add(this, &ResultPanel::UpateResult);
}

void ResultPanel::OnRemove() {
    // The hub may already be gone at removal, in which case there is nothing to unsubscribe from.
    if (EventManager* hub = EventManager::instance.get()) hub->OnResultAction.Remove(this, &ResultPanel::UpateResult);
}

void ResultPanel::UpateResult(int level, float /*progress*/) {
    myBuilder.clear();
    myBuilder.append("LEVEL ").append(std::to_string(level));
    m_levelNumber->SetText(myBuilder);
}

void ResultPanel::Init() {
    const ScoreManager& s = ScoreManager::Required();
    myBuilder.clear();
    // A score of zero or less is shown as 0: with a total of 40, a score of 12 reads "12/40" and
    // -3 reads "0/40".
    if (s.Score() <= 0) {
        myBuilder.append("0/");
    } else {
        engine::Log::Error(std::to_string(s.TotalScore));
        myBuilder.append(std::to_string(s.Score())).append("/");
    }
    myBuilder.append(std::to_string(s.TotalScore));
    m_Progress->SetText(myBuilder);
}
