/*
 * Registers the game-over panel and exposes its two inherited texts to authored scenes.
 */
#include "ui/GameOverPanel.h"

#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_CLASS(GameOverPanel, "GameOverPanel", ResultPanel) {
    type.Authored<&GameOverPanel::m_Progress>("m_Progress").Authored<&GameOverPanel::m_levelNumber>("m_levelNumber");
}
