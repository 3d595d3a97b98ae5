#pragma once
// `dropstep-edit run`: a component's authoring command on a scene or template file, which is
// then written back, or to a copy (ids kept, so only what the command changed differs),
// together with the text documents the command rewrote (the Android manifest of
// SetupAndroidAdwick.Generate).
#include <ostream>

#include "apps/dropstep-edit/EditOptions.h"

namespace engine {
class Engine;
}

// Returns the exit code: 0 when the command ran and the file was written.
int RunAuthoringCommand(engine::Engine& engine, const EditOptions& options, std::ostream& out);
