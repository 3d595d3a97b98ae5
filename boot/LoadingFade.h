#pragma once
// The loading screen's fader, shared by the game's and the template's PanelFadeInOut: fades
// a canvas group's alpha linearly to 0 (out) or 1 (in) over m_fadeTime seconds of game
// time, one step per frame, then calls its callback. A new fade stops the running one
// (whose callback is then never called) and starts from the current alpha.
#include <functional>

#include "platform/core/Component.h"
#include "platform/reflect/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/CanvasGroup.h"

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class LoadingFade : public engine::Component {
    DROPSTEP_OBJECT(LoadingFade)
public:
    using Callback = std::function<void()>;

    float m_fadeTime = 0.5f;
    engine::Ref<engine::CanvasGroup> group;  // the canvas group on this object when not set

    void StartFade(bool IsFadeOut, Callback callback);

private:
    engine::Routine FadeRoutine(float time, bool fadeOut, Callback callback);

    engine::RoutineHandle myRoutine;
    float start = 1;
    float finish = 0;
};

// The game's fader.
class PanelFadeInOut : public LoadingFade {
    DROPSTEP_OBJECT(PanelFadeInOut)
};

namespace Corvane {
// The service template's fader.
class PanelFadeInOut : public LoadingFade {
    DROPSTEP_OBJECT(PanelFadeInOut)
};
}  // namespace Corvane
