#pragma once
// The state code of a plain window: nothing to set up, nothing to do on entry.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "ui/AbstractUIState.h"

class WindowUIState : public AbstractUIState {
    DROPSTEP_OBJECT(WindowUIState)
public:
    void InitState() override {}
    void OnEnter() override {}
};
