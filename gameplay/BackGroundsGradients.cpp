/*
 * Picks a scheme index at random and applies it to the sky and the ball's material. This happens
 * at the first frame and again whenever the event hub raises OnLevelStart. The two authored lists
 * run in parallel, so one index selects both the gradient and the colour.
 */
#include "gameplay/BackGroundsGradients.h"

#include <string>

#include "gameplay/EventManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/reflect/Registration.h"
#include "platform/render/GradientSky.h"

DROPSTEP_REFLECT_CLASS(BackGroundsGradients, "BackGroundsGradients", engine::Component) {
    type.Authored<&BackGroundsGradients::m_ballMaterial>("m_ballMaterial")
        .Authored<&BackGroundsGradients::_gradients>("_gradients")
        .Authored<&BackGroundsGradients::_colors>("_colors")
        .Method<&BackGroundsGradients::SetRandomGradient>("SetRandomGradient");
}

void BackGroundsGradients::OnFirstFrame() {
    SetRandomGradient();
    EventManager::Required().OnLevelStart.Add(this, &BackGroundsGradients::SetRandomGradient);
}

void BackGroundsGradients::OnRemove() {
    // Uses the instance with a null test, not Required, so removal also works when the hub is
    // already gone.
    if (EventManager* hub = EventManager::instance.get())
        hub->OnLevelStart.Remove(this, &BackGroundsGradients::SetRandomGradient);
}

void BackGroundsGradients::SetRandomGradient() {
    if (_gradients.empty()) {
        engine::Log::Error("BackGroundsGradients has no gradients to choose from");
        return;
    }
    const int i = DrawScheme();
    // Stored before anything is applied, so the next draw avoids this scheme even if its colour
    // turns out to be absent.
    engine::Prefs::SetInt(kPrevGradientKey, i);
    if (auto sky = Find<engine::GradientSky>()) sky->SetGradient(_gradients[static_cast<std::size_t>(i)]);
    // The sky has been handled by now: with four gradients and three colours, scheme 3 leaves the
    // ball's colour unchanged.
    if (static_cast<std::size_t>(i) >= _colors.size()) {
        engine::Log::Error("BackGroundsGradients has no ball colour for scheme " + std::to_string(i));
        return;
    }
    if (m_ballMaterial) m_ballMaterial->SetColor(_colors[static_cast<std::size_t>(i)]);
}

// A scheme other than the one stored last. With a single scheme there is no other to take,
// so that one is shown again rather than drawing for ever.
int BackGroundsGradients::DrawScheme() const {
    const int count = static_cast<int>(_gradients.size());
    if (count == 1) return 0;
    // Draws again until the index differs from the stored one: with three schemes and 1 stored, a
    // 1 is dropped and 0 or 2 is kept. With nothing stored, 0 counts as the last, so the first
    // draw never yields scheme 0.
    int i = engine::Random::Range(0, count);
    while (i == engine::Prefs::GetInt(kPrevGradientKey, 0)) i = engine::Random::Range(0, count);
    return i;
}
