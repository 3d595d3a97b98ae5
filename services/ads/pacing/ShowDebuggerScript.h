#pragma once
// The trigger button that opens the ad-mediation SDK's debugger.
#include "platform/core/Component.h"

class ShowDebuggerScript : public engine::Component {
    DROPSTEP_OBJECT(ShowDebuggerScript)
public:
    void OnClick();
};
