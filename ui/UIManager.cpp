#include "ui/UIManager.h"

#include <string>

#include "gameplay/EventManager.h"
#include "gameplay/RaiseIfHeard.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registration.h"
#include "ui/GameOverPanel.h"
#include "ui/VictoryPanel.h"

DROPSTEP_REFLECT_CLASS(UIManager, "UIManager", engine::Component) {
    type.Authored<&UIManager::_gamePlayPanel>("_gamePlayPanel")
        .Authored<&UIManager::_gameoverPanel>("_gameoverPanel")
        .Authored<&UIManager::_victoryPanel>("_victoryPanel")
        .Authored<&UIManager::_menuPanel>("_menuPanel")
        .Method<&UIManager::RestartLevel>("RestartLevel");
}

namespace {
// Shows or hides a panel; a panel the scene leaves unset is skipped.
void SetShown(const engine::Ref<engine::Canvas>& panel, bool shown) {
    if (panel) panel->SetEnabled(shown);
}
}  // namespace

void UIManager::OnFirstFrame() {
    EventManager& hub = EventManager::Required();
    subscriptions_.push_back(hub.OnDeadAction.Subscribe([this] { Dead(); }));
    subscriptions_.push_back(hub.OnVictoryAction.Subscribe([this] { Victory(); }));
}

void UIManager::OnRemove() { subscriptions_.clear(); }

void UIManager::RestartLevel() {
    if (EventManager* hub = EventManager::instance.get()) RaiseIfHeard(hub->OnLevelStart);
    SetShown(_gameoverPanel, false);
    SetShown(_victoryPanel, false);
    SetShown(_menuPanel, false);
    SetShown(_gamePlayPanel, true);
}

void UIManager::Dead() { ShowResult<GameOverPanel>(_gameoverPanel, "_gameoverPanel"); }

void UIManager::Victory() { ShowResult<VictoryPanel>(_victoryPanel, "_victoryPanel"); }

// Replaces the heads-up display with a result panel and fills it. A result panel missing
// from the scene is reported; the game goes on without it.
template <class Panel> void UIManager::ShowResult(const engine::Ref<engine::Canvas>& panel, const char* field) {
    SetShown(_gamePlayPanel, false);
    auto filler = panel ? panel->Find<Panel>() : nullptr;
    if (!filler) {
        engine::Log::Error(std::string("UIManager: ") + field + " is not set to a canvas with its " +
                           engine::reflect::TypeOf<Panel>().Name() + " component");
        return;
    }
    panel->SetEnabled(true);
    filler->Init();
}
