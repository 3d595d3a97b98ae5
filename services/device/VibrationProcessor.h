#pragma once
// An asset that vibrates briefly when told to, so authored calls (a button's click) can
// reach the vibration without a component in the scene.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/reflect/Object.h"

namespace Corvane {

class VibrationProcessor : public engine::EngineObject {
    DROPSTEP_OBJECT(VibrationProcessor)
public:
    static constexpr std::int64_t SHOT_MS = 50;
    void Shot();
};

}  // namespace Corvane
