/*
 * Caches the rectangle of the canvas scale it finds, but reads that rectangle's local scale anew
 * on each call, so later changes of scale are seen.
 */
#include "binding/utilities/ScaleFinder.h"

namespace Tether::Utilities {

engine::Vector3 ScaleFinder::GetScale() {
    if (!m_screenScalerRect) {
        if (engine::SceneObject* target = m_target.get()) m_screenScaler = target->FindAbove<engine::CanvasScale>();
        if (engine::CanvasScale* scaler = m_screenScaler.get()) m_screenScalerRect = scaler->Find<engine::LayoutRect>();
    }
    engine::LayoutRect* rect = m_screenScalerRect.get();
    return rect ? rect->Transform().LocalScale() : m_noScale;
}

}  // namespace Tether::Utilities
