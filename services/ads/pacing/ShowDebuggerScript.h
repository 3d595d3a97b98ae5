#pragma once
// The trigger button that opens the ad-mediation SDK's debugger.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/core/Component.h"

class ShowDebuggerScript : public engine::Component {
    DROPSTEP_OBJECT(ShowDebuggerScript)
public:
    void OnClick();
};
