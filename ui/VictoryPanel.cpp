/*
 * Registers the victory panel and exposes its two inherited texts to authored scenes.
 */
#include "ui/VictoryPanel.h"

#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_CLASS(VictoryPanel, "VictoryPanel", ResultPanel) {
    type.Authored<&VictoryPanel::m_levelNumber>("m_levelNumber").Authored<&VictoryPanel::m_Progress>("m_Progress");
}
