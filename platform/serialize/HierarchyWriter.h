#pragma once
// Writes a plan in the scene and template file format (see HierarchyReader.h), every
// member present, so that reading the text back and writing it again gives the same text.
#include <string_view>

#include "platform/serialize/Hierarchy.h"
#include "platform/serialize/Json.h"

namespace engine {
class AssetDatabase;
}

namespace engine::serialize {

Json WriteHierarchy(const Hierarchy& plan, std::string_view source, const AssetDatabase* assets);

}  // namespace engine::serialize
