#pragma once
// Switches the four screen panels in answer to the hub's death and victory events and offers
// RestartLevel, the one operation that starts a level. Hiding a panel stops drawing its
// canvas only: its objects stay active and keep receiving events.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Canvas.h"

class UIManager : public engine::Component {
    DROPSTEP_OBJECT(UIManager)
public:
    void OnFirstFrame() override;
    void OnRemove() override;

    // Invoked by the start, next and retry controls.
    void RestartLevel();

private:
    void Dead();
    void Victory();
    template <class Panel> void ShowResult(const engine::Ref<engine::Canvas>& panel, const char* field);

    engine::Ref<engine::Canvas> _gamePlayPanel;
    engine::Ref<engine::Canvas> _gameoverPanel;
    engine::Ref<engine::Canvas> _victoryPanel;
    engine::Ref<engine::Canvas> _menuPanel;
};
