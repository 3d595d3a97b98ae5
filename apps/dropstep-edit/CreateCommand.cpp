/*
 * Writes a new asset file from a default-constructed object of a type looked up by name.
 * CreateAsset checks the file name, then that the file is new, then the type through AssetType,
 * and writes only after all three pass, so a refused request leaves no file behind. Refusals are
 * thrown as std::invalid_argument.
 */
#include "apps/dropstep-edit/CreateCommand.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/AssetFile.h"
#include "platform/serialize/TextFiles.h"

namespace {

const engine::reflect::TypeInfo& AssetType(const std::string& name) {
    const auto* type = engine::reflect::TypeRegistry::Find(name);
    if (!type) throw std::invalid_argument("no type named '" + name + "'");
    // IsAssignableFrom also covers derived types, so every kind of component or scene object is
    // refused.
    const bool placed = engine::Component::StaticType().IsAssignableFrom(*type) ||
                        engine::SceneObject::StaticType().IsAssignableFrom(*type);
    // The object made by Create here is only a trial and is dropped; it shows that the type can be
    // instantiated. It comes last, so the types refused earlier are never constructed.
    if (!type->IsEngineObjectType() || placed || !type->Create())
        throw std::invalid_argument(type->FullName() + " is not an asset type");
    return *type;
}

}  // namespace

int CreateAsset(const EditOptions& options, std::ostream& out) {
    if (!options.file.ends_with(".asset.json"))
        throw std::invalid_argument("'" + options.file + "' is not an asset file name (*.asset.json)");
    if (std::filesystem::exists(options.file)) throw std::invalid_argument("'" + options.file + "' exists already");
    const engine::reflect::TypeInfo& type = AssetType(options.component);
    // The static cast relies on AssetType having checked IsEngineObjectType.
    const auto asset = std::static_pointer_cast<engine::EngineObject>(type.Create());
    const auto document = engine::serialize::WriteAsset(*asset, options.file, &engine::AssetDatabase::Current());
    engine::serialize::WriteTextFile(options.file, engine::serialize::PrettyJson(document) + "\n");
    out << "Created " << options.file << " (" << type.FullName() << ")\n";
    return 0;
}
