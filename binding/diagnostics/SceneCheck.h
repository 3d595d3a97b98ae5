#pragma once
// Loads a scene, runs a few frames headless and reports the bindings that do not resolve.
#include <ostream>
#include <string>
#include <vector>

#include "binding/diagnostics/BindingReport.h"
#include "platform/core/Engine.h"

namespace Tether::Diagnostics {

struct SceneCheckOptions {
    std::string scene;  // a scene name (assets/scenes/<name>.scene.json) or a *.scene.json path
    int frames = 5;
    std::vector<BindingReport::Check> extraChecks;
};

// The exit code: 0 when every binding resolved, 1 when any failed, 2 when the scene did not load.
int CheckScene(engine::Engine& engine, const SceneCheckOptions& options, std::ostream& out);

}  // namespace Tether::Diagnostics
