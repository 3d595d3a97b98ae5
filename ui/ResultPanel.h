#pragma once
// What the victory and game-over panels share: a "LEVEL {0}" text for the last finished
// level and the coins collected out of the level's coins, filled when the panel is shown.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>

#include "platform/core/Component.h"
#include "platform/reflect/Ref.h"
#include "platform/ui/Text.h"

class ResultPanel : public engine::Component {
    DROPSTEP_OBJECT(ResultPanel)
public:
    static constexpr std::size_t kBuilderCapacity = 16;

    void OnFirstFrame() override;
    void OnRemove() override;

    // Fills the coin count from the score manager; called when the panel is shown.
    void Init();

protected:
    engine::Ref<engine::Text> m_levelNumber;
    engine::Ref<engine::Text> m_Progress;

private:
    void UpateResult(int level, float progress);

    std::string myBuilder;
};
