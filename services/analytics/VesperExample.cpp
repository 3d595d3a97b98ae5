/*
 * Joins the two provider values into one text, attribution on the first line and extinfo below it;
 * both are read even when no label is set.
 */
#include "services/analytics/VesperExample.h"

#include "platform/reflect/Registration.h"
#include "services/analytics/Social.h"

namespace Vesper {

DROPSTEP_REFLECT_CLASS(VesperExample, "Vesper.VesperExample", engine::Component) {
    type.Authored<&VesperExample::m_DebugLabel>("m_DebugLabel");
}

void VesperExample::OnFirstFrame() {
    IInfoProvider& provider = Social::infoProvider();
    std::string text = provider.GetAttribution();
    text += "\n";
    text += provider.GetExtinfo();
    if (m_DebugLabel) m_DebugLabel->SetText(std::move(text));
}

}  // namespace Vesper
