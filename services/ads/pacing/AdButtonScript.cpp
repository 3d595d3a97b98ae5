/*
 * Looks up both scene objects once, then leaves a routine running that polls the derived script's
 * IsAvailable and recolours the label.
 */
#include "services/ads/pacing/AdButtonScript.h"

#include "platform/core/Objects.h"
#include "platform/reflect/Registration.h"

namespace Marlstone::Examples::IS {

DROPSTEP_REFLECT_CLASS(AdButtonScript, "Marlstone.Examples.IS.AdButtonScript", engine::Component) {}

void AdButtonScript::OnFirstFrame() {
    showButton = engine::FindNamedInScenes(ButtonName());
    // A missing status object leaves statusText empty; Colour then does nothing while the routine
    // keeps polling.
    if (auto status = engine::FindNamedInScenes(StatusName())) statusText = status->Find<engine::Text>();
    Colour(kNotReady);
    StartRoutine(CheckAvailable());
}

engine::Routine AdButtonScript::CheckAvailable() {
    while (true) {
        Colour(IsAvailable() ? kReady : kNotReady);
        co_await engine::GameSeconds{1};
    }
}

void AdButtonScript::Colour(engine::Color color) const {
    if (statusText) statusText->SetColor(color);
}

}  // namespace Marlstone::Examples::IS
