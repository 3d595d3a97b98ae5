#pragma once
// The document of an asset file: one reflected engine object (not a scene object or a
// component) with its persisted fields, e.g. {"type": "Material", "fields": {"color": [1, 0, 0, 1]}}.
#include <string_view>

#include "platform/reflect/Object.h"
#include "platform/serialize/Json.h"

namespace engine {
class AssetDatabase;
}

namespace engine::serialize {

// The type an asset document names; throws FormatError when it names none that fits.
const reflect::TypeInfo& AssetTypeOf(const Json& document, std::string_view source);
// Writes the document's fields into `asset` (checked first: on a FormatError nothing is
// written), then sends the after-load notification to the plain objects made and the asset.
void FillAsset(EngineObject& asset, const Json& document, std::string_view source, AssetDatabase& assets);
// The document of an asset, for writing it back.
Json WriteAsset(const EngineObject& asset, std::string_view source, const AssetDatabase* assets);

}  // namespace engine::serialize
