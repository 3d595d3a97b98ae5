/*
 * Turns a template name into a path under resources/ and loads it through the current asset
 * database. The file is checked first, so a missing one ends in a warning and null before
 * LoadTemplate is called.
 */
#include "platform/serialize/ResourceLibrary.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/serialize/AssetDatabase.h"

namespace engine {

Ref<ObjectTemplate> ResourceLibrary::Load(std::string_view name) {
    AssetDatabase& assets = AssetDatabase::Current();
    const std::string path = "resources/" + std::string(name) + ".template.json";
    if (const auto problem = assets.FileProblem(path)) {
        Log::Warning("ResourceLibrary: no template named \"" + std::string(name) + "\" (" + *problem + ")");
        return nullptr;
    }
    return assets.LoadTemplate(path);
}

}  // namespace engine
