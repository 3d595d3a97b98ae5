/*
 * Registers the hub's events by name and keeps one hub registered: OnCreate stores the first in
 * `instance`, which Required() and the listeners' cleanup code read.
 */
#include "gameplay/EventManager.h"

#include "gameplay/RequiredInstance.h"
#include "platform/core/Objects.h"
#include "platform/reflect/Registration.h"

engine::Ref<EventManager> EventManager::instance;

DROPSTEP_REFLECT_CLASS(EventManager, "EventManager", engine::Component) {
    type.Event<&EventManager::OnDeadAction>("OnDeadAction")
        .Event<&EventManager::OnVictoryAction>("OnVictoryAction")
        .Event<&EventManager::OnJumpAction>("OnJumpAction")
        .Event<&EventManager::OnPointsCollectAction>("OnPointsCollectAction")
        .Event<&EventManager::OnLevelStart>("OnLevelStart")
        .Event<&EventManager::OnLevelUpdated>("OnLevelUpdated")
        .Event<&EventManager::OnResultAction>("OnResultAction");
}

void EventManager::OnCreate() {
    if (!instance) {
        instance = engine::Ref<EventManager>(this);
        return;
    }
    // A later hub takes its whole scene object with it, while `instance` goes on pointing at the
    // first.
    engine::Remove(Owner());
}

EventManager& EventManager::Required() { return RequiredInstance(instance, "EventManager"); }
