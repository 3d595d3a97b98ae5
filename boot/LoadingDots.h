#pragma once
// The loading screen's label, shared by the game's and the template's LoadingText: cycles
// the authored text through one, two and three appended dots and back, one state every
// m_switchTime seconds of real time, and freezes once its panel fades below 0.9 alpha.
#include <string>

#include "platform/core/Component.h"
#include "platform/reflect/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class LoadingDots : public engine::Component {
    DROPSTEP_OBJECT(LoadingDots)
public:
    float m_switchTime = 0.5f;

    void OnFirstFrame() override;
    void StartLoading();

private:
    engine::Routine DotRoutine();
    void ShowBuilder() const;

    engine::Ref<engine::Text> myText;
    std::string textBuilder;
    engine::Ref<engine::CanvasGroup> group;
    std::string startText;
};

// The game's loading label.
class LoadingText : public LoadingDots {
    DROPSTEP_OBJECT(LoadingText)
};

namespace Corvane {
// The service template's loading label.
class LoadingText : public LoadingDots {
    DROPSTEP_OBJECT(LoadingText)
};
}  // namespace Corvane
