#pragma once
// The heads-up display: the level number, the score and the level's progress bar.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>

#include "platform/core/Component.h"
#include "platform/reflect/Ref.h"
#include "platform/ui/Text.h"
#include "ui/LevelProgressBar.h"

class GameplayPanel : public engine::Component {
    DROPSTEP_OBJECT(GameplayPanel)
public:
    static constexpr std::size_t kBuilderCapacity = 8;

    void OnFirstFrame() override;
    void OnRemove() override;

private:
    void UpdateScore(int score);
    void RestartLevel(int level);

    engine::Ref<engine::Text> m_levelText;
    engine::Ref<engine::Text> m_scoreText;
    engine::Ref<App::UI::LevelProgressBar> m_progressBar;
    std::string scoreBuilder;
};
