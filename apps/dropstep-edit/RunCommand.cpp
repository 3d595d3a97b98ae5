#include "apps/dropstep-edit/RunCommand.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/serialize/ObjectTemplate.h"
#include "platform/serialize/SceneFiles.h"
#include "platform/serialize/TextFiles.h"

namespace {

constexpr std::string_view kTemplateSuffix = ".template.json";
constexpr std::string_view kSceneSuffix = ".scene.json";

// The objects of the file being edited, built in the engine, with their file ids.
engine::serialize::LoadedObjects LoadForEditing(engine::Engine& engine, const std::string& file) {
    if (file.ends_with(kSceneSuffix)) return engine::serialize::LoadSceneFile(file, engine.Scenes().ActiveScene());
    if (!file.ends_with(kTemplateSuffix))
        throw std::invalid_argument("'" + file +
                                    "' is neither a scene (*.scene.json) nor a template (*.template.json)");
    const auto original = engine::ObjectTemplate::FromText(engine::serialize::ReadTextFile(file), file);
    engine::InstancePlacement placement;
    placement.copyName = false;
    return original->Build(placement);
}

void SaveEdited(const std::string& file, const engine::serialize::LoadedObjects& loaded) {
    if (file.ends_with(kSceneSuffix))
        engine::serialize::SaveSceneFile(file, loaded.roots, &loaded.ids);
    else
        engine::serialize::SaveTemplateFile(file, *loaded.roots.front(), &loaded.ids);
}

engine::Component* FindComponent(const engine::serialize::LoadedObjects& loaded, const EditOptions& options) {
    engine::Component* found = nullptr;
    for (const auto& root : loaded.roots) {
        root->VisitSubtree(engine::IncludeInactive::Yes, [&](const engine::SceneObject& object) {
            if (!options.object || object.Name() == *options.object) found = object.Find(options.component).get();
            return found ? engine::IterationDecision::Break : engine::IterationDecision::Continue;
        });
        if (found) return found;
    }
    throw std::invalid_argument("'" + options.file + "' has no " + options.component + " component" +
                                (options.object ? " on an object named '" + *options.object + "'" : std::string()));
}

}  // namespace

int RunAuthoringCommand(engine::Engine& engine, const EditOptions& options, std::ostream& out) {
    const engine::serialize::LoadedObjects loaded = LoadForEditing(engine, options.file);
    engine::Component* component = FindComponent(loaded, options);
    const auto* method = component->GetType().FindMethod(options.method, 0);
    if (!method)
        throw std::invalid_argument(component->GetType().FullName() + " has no parameterless command '" +
                                    options.method + "'");
    const auto result = method->Invoke(static_cast<engine::Object*>(component), {});
    if (!result.Ok()) throw std::runtime_error(options.component + "." + options.method + " failed: " + result.error);
    SaveEdited(options.file, loaded);
    out << "Ran " << options.component << "." << options.method << " on '" << component->Owner().Name()
        << "' and wrote " << options.file << "\n";
    return 0;
}
