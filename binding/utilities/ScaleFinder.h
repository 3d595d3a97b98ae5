#pragma once
// Finds the UI's screen scale for an object: the local scale of the nearest canvas scale on
// the object or its ancestors, (1, 1, 1) until one is found. The search repeats on each call
// until it succeeds, and never after.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/reflect/Math.h"
#include "platform/reflect/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasScale.h"
#include "platform/ui/LayoutRect.h"

namespace Tether::Utilities {

class ScaleFinder {
public:
    explicit ScaleFinder(engine::Ref<engine::SceneObject> target) : m_target(std::move(target)) {}

    engine::Vector3 GetScale();

private:
    engine::Vector3 m_noScale{1, 1, 1};
    engine::Ref<engine::SceneObject> m_target;
    engine::Ref<engine::CanvasScale> m_screenScaler;
    engine::Ref<engine::LayoutRect> m_screenScalerRect;
};

}  // namespace Tether::Utilities
