/*
 * Opens the chosen scene, steps the engine a fixed 1/60 s at a time without a window, and writes
 * object counts before and after to `out`.
 */
#include "apps/dropstep/HeadlessRun.h"

#include "apps/dropstep/SceneChoice.h"
#include "platform/core/SceneObject.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Inactive objects count too, since the visit includes them and never stops early.
std::size_t CountObjects(engine::Scene& scene) {
    std::size_t count = 0;
    for (const auto& root : scene.Roots())
        root->VisitSubtree(engine::IncludeInactive::Yes, [&](const engine::SceneObject&) {
            ++count;
            return engine::IterationDecision::Continue;
        });
    return count;
}

}  // namespace

int RunHeadless(engine::Engine& engine, const CommandLine& options, std::ostream& out) {
    const auto scene = OpenChosenScene(engine, options, out);
    if (!scene) return 1;
    out << "Opened scene '" << *scene << "' with " << CountObjects(engine.Scenes().ActiveScene()) << " objects\n";
    // The default 180 frames make 3 s of game time; a quit request ends the run sooner, and 0
    // frames only opens and reports.
    for (int frame = 0; frame < options.frames && !engine.QuitRequested(); ++frame) engine.Step(kFrameSeconds);
    // The active scene is asked for again because it may have changed while running, as when
    // LoadingScene hands over.
    out << "Ran " << engine.Time().frameCount << " frames (" << engine.Time().gameTime << " s of game time); "
        << CountObjects(engine.Scenes().ActiveScene()) << " objects in '" << engine.Scenes().ActiveScene().Name()
        << "', " << CountObjects(engine.Scenes().PersistentScene()) << " kept alive\n";
    return 0;
}
