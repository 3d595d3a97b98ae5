#pragma once
// Drives an engine frame by frame on its manual clock until a condition holds, waiting on
// the sockets of the transfers in flight between frames (never a fixed sleep). Bounded:
// gives up after `maxFrames` and reports whether the condition came true.
#include <functional>

#include "platform/core/Engine.h"

namespace net_testing {

inline constexpr double kPumpFrame = 0.1;

bool PumpUntil(engine::Engine& engine, const std::function<bool()>& done, double dt = kPumpFrame, int maxFrames = 1000);

// Runs frames until no transfer is in flight.
bool PumpUntilIdle(engine::Engine& engine, double dt = kPumpFrame, int maxFrames = 1000);

}  // namespace net_testing
