/*
 * Fades a canvas group from a coroutine, one fade at a time: StartFade replaces the running
 * routine, and FadeRoutine steps the alpha before reporting through the callback.
 */
#include "boot/LoadingFade.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_CLASS(LoadingFade, "LoadingFade", engine::Component) {
    type.Field<&LoadingFade::m_fadeTime>("m_fadeTime").Field<&LoadingFade::group>("group");
}
DROPSTEP_REFLECT_CLASS(PanelFadeInOut, "PanelFadeInOut", LoadingFade) {}
namespace Corvane {
DROPSTEP_REFLECT_CLASS(PanelFadeInOut, "Corvane.PanelFadeInOut", LoadingFade) {}
}  // namespace Corvane

void LoadingFade::StartFade(bool IsFadeOut, Callback callback) {
    if (!group) group = Find<engine::CanvasGroup>();
    if (myRoutine) StopRoutine(myRoutine);
    myRoutine = StartRoutine(FadeRoutine(m_fadeTime, IsFadeOut, std::move(callback)));
}

engine::Routine LoadingFade::FadeRoutine(float time, bool fadeOut, Callback callback) {
    float timer = time;
    finish = fadeOut ? 0.0f : 1.0f;
    start = group ? group->Alpha() : 1.0f;
    while (timer > 0) {
        timer -= engine::Time::FrameTime();
        // The timer drops before this step, so the last one has it at or below 0 and the clamp
        // gives exactly 1, the finish value.
        if (group) group->SetAlpha(start + (finish - start) * std::clamp(1 - timer / time, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    // Cleared before the callback, so a fade started from there does not try to stop this routine.
    myRoutine = {};
    if (callback) callback();
}
