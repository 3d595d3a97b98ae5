#pragma once
// Button handlers that vibrate briefly or strongly and move between the integration scene
// and the haptic feedback scene.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/core/Component.h"

namespace Marlstone::Examples {

class TestVibration : public engine::Component {
    DROPSTEP_OBJECT(TestVibration)
public:
    static constexpr std::int64_t SHORT_MS = 50;
    static constexpr std::int64_t STRONG_MS = 200;

    void Do();
    void DoStrong();
    // Replace the loaded scenes with "IntegrationDemoScene" / "HapticFeedback".
    void OpenIntegrationScene();
    void OpenHapticScene();
};

}  // namespace Marlstone::Examples
