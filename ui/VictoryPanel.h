#pragma once
// The victory panel's texts: the level just won and the coins collected in it.
#include "ui/ResultPanel.h"

class VictoryPanel : public ResultPanel {
    DROPSTEP_OBJECT(VictoryPanel)
};
