#pragma once
// The game's raising rule: an event is raised only when someone listens to it.
#include "platform/reflect/Event.h"

template <class... Args, class... Given> void RaiseIfHeard(const engine::Event<Args...>& event, Given&&... args) {
    if (event.HasListeners()) event.Raise(std::forward<Given>(args)...);
}
