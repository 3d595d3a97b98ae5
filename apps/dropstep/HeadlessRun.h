#pragma once
// Plays a scene headless for a number of frames of 1/60 s and reports what happened.
#include <ostream>

#include "apps/dropstep/CommandLine.h"
#include "platform/core/Engine.h"

// Returns the process exit code: 0 when the scene loaded and ran.
int RunHeadless(engine::Engine& engine, const CommandLine& options, std::ostream& out);
