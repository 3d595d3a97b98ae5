#pragma once
// The game's event hub: every game-wide happening travels through one of its events, from
// the component that detects it to the components that react.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/core/Component.h"
#include "platform/reflect/Event.h"
#include "platform/reflect/Ref.h"

class EventManager : public engine::Component {
    DROPSTEP_OBJECT(EventManager)
public:
    // The registered hub: the first one created. It reads as none once that hub is gone, so
    // listeners removed after it (or with it) unsubscribe only when it is still there.
    static engine::Ref<EventManager> instance;

    // The registered hub for subscribing; fails with a clear error when the scene has none.
    static EventManager& Required();

    engine::Event<> OnDeadAction;
    engine::Event<> OnVictoryAction;
    engine::Event<> OnJumpAction;
    engine::Event<int> OnPointsCollectAction;  // the collected cube's jump distance
    engine::Event<> OnLevelStart;
    engine::Event<int> OnLevelUpdated;         // the new displayed level number
    engine::Event<int, float> OnResultAction;  // level number, progress

    void OnCreate() override;
};
