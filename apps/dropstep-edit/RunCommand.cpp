/*
 * Loads a scene or template, calls one method of one component by name, and saves the objects
 * again. The LoadedObjects from LoadForEditing carries both the roots and their file ids, and must
 * live until SaveEdited, because the component pointer from FindComponent refers into it and the
 * ids are what keep the saved file comparable. Transfers are finished before saving, and changed
 * text documents are written last. Errors are thrown, so each step runs only if the ones before it
 * succeeded.
 */
#include "apps/dropstep-edit/RunCommand.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/net/HttpClient.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/ObjectTemplate.h"
#include "platform/serialize/SceneFiles.h"
#include "platform/serialize/TextDocument.h"
#include "platform/serialize/TextFiles.h"

namespace {

constexpr std::string_view kTemplateSuffix = ".template.json";
constexpr std::string_view kSceneSuffix = ".scene.json";

// The objects of the file being edited, built in the engine, with their file ids.
engine::serialize::LoadedObjects LoadForEditing(engine::Engine& engine, const std::string& file) {
    // A scene is built into the engine's active scene; a template goes through text and is
    // instantiated below.
    if (file.ends_with(kSceneSuffix)) return engine::serialize::LoadSceneFile(file, engine.Scenes().ActiveScene());
    if (!file.ends_with(kTemplateSuffix))
        throw std::invalid_argument("'" + file +
                                    "' is neither a scene (*.scene.json) nor a template (*.template.json)");
    const auto original = engine::ObjectTemplate::FromText(engine::serialize::ReadTextFile(file), file);
    engine::InstancePlacement placement;
    // The object is saved back under the name it has here, so it must not receive a copy's name.
    placement.copyName = false;
    return original->Build(placement);
}

// Writes the edited objects to `target` as the kind of file `file` is (a copy keeps it).
void SaveEdited(const std::string& file, const std::string& target, const engine::serialize::LoadedObjects& loaded) {
    // The kind follows the source file, not the target, so a copy's name does not affect the
    // format. A template has a single root, hence front().
    if (file.ends_with(kSceneSuffix))
        engine::serialize::SaveSceneFile(target, loaded.roots, &loaded.ids);
    else
        engine::serialize::SaveTemplateFile(target, *loaded.roots.front(), &loaded.ids);
}

// Returns the first match in visiting order, roots first to last, inactive objects included. With
// --object, an object of that name lacking the component does not end the search; a later one of
// the same name can still match. Never returns null: no match throws.
engine::Component* FindComponent(const engine::serialize::LoadedObjects& loaded, const EditOptions& options) {
    engine::Component* found = nullptr;
    for (const auto& root : loaded.roots) {
        root->VisitSubtree(engine::IncludeInactive::Yes, [&](const engine::SceneObject& object) {
            if (!options.object || object.Name() == *options.object) found = object.Find(options.component).get();
            // Break only ends the walk of this subtree; the test after it ends the loop over the
            // roots.
            return found ? engine::IterationDecision::Break : engine::IterationDecision::Continue;
        });
        if (found) return found;
    }
    throw std::invalid_argument("'" + options.file + "' has no " + options.component + " component" +
                                (options.object ? " on an object named '" + *options.object + "'" : std::string()));
}

// Text documents the command rewrote (a manifest) are written back over their files.
void SaveEditedDocuments(std::ostream& out) {
    // Relies on each edited document having a path in the database, since PathOf is dereferenced
    // directly.
    auto& assets = engine::AssetDatabase::Current();
    for (const auto& document : assets.EditedDocuments()) {
        assets.WriteBack(*document);
        out << "Wrote " << assets.Resolve(*assets.PathOf(*document)).string() << "\n";
    }
}

// A command that sends requests (HTTPSender ResendAll) gets its answers before the tool
// ends: frames run while transfers are in flight, for at most the queue's 60 s time-out.
void FinishTransfers(engine::Engine& engine) {
    constexpr double kFrame = 0.1;
    // 650 frames of 0.1 s make 65 s of engine time, a little more than the time-out, so a request
    // that times out can still be handled.
    constexpr int kMaxFrames = 650;
    engine::HttpClient& client = engine::HttpClient::Of(engine);
    // With nothing in flight the loop does not run, so ordinary commands pay no delay.
    for (int frame = 0; frame < kMaxFrames && client.InFlight() > 0; ++frame) {
        client.WaitForActivity(kFrame);
        engine.Step(kFrame);
    }
}

}  // namespace

int RunAuthoringCommand(engine::Engine& engine, const EditOptions& options, std::ostream& out) {
    const engine::serialize::LoadedObjects loaded = LoadForEditing(engine, options.file);
    engine::Component* component = FindComponent(loaded, options);
    // The 0 asks for an overload without parameters, matching the empty argument list given to
    // Invoke.
    const auto* method = component->GetType().FindMethod(options.method, 0);
    if (!method)
        throw std::invalid_argument(component->GetType().FullName() + " has no parameterless command '" +
                                    options.method + "'");
    const auto result = method->Invoke(static_cast<engine::Object*>(component), {});
    // Thrown before SaveEdited, so a failed command does not replace the edited file.
    if (!result.Ok()) throw std::runtime_error(options.component + "." + options.method + " failed: " + result.error);
    // Answers may still change the objects, so this has to come before saving.
    FinishTransfers(engine);
    const std::string& written = options.out ? *options.out : options.file;
    SaveEdited(options.file, written, loaded);
    out << "Ran " << options.component << "." << options.method << " on '" << component->Owner().Name()
        << "' and wrote " << written << "\n";
    SaveEditedDocuments(out);
    return 0;
}
