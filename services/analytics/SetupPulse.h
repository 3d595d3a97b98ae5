#pragma once
// Starts the second analytics SDK at the scene's first frame with the author's API key,
// its own console logging switched off. An empty key is an authoring error.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>

#include "platform/core/Component.h"

namespace Marlstone::Examples {

class SetupPulse : public engine::Component {
    DROPSTEP_OBJECT(SetupPulse)
public:
    std::string PULSE_ANDROID_KEY;

    void OnFirstFrame() override;
};

}  // namespace Marlstone::Examples
