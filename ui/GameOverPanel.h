#pragma once
// The game-over panel's texts: the level just lost and the coins collected in it.
#include "ui/ResultPanel.h"

class GameOverPanel : public ResultPanel {
    DROPSTEP_OBJECT(GameOverPanel)
};
