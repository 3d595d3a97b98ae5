#pragma once
// Reads the objects of a scene or template file into a plan, checking all of it: after
// ReadHierarchy returns, building the plan cannot fail because of the file.
//
//     {"objects": [{"id": 1, "name": "Hub", "active": true, "layer": 0, "parent": null,
//                   "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0, 1], "scale": [1, 1, 1]},
//                   "components": [{"id": 2, "type": "EventManager", "enabled": true, "fields": {...}}]}]}
//
// Ids are required and unique within the file; a parent is listed before its children; a
// template has exactly one root. See README.md for the whole format.
#include <string_view>

#include "platform/serialize/Hierarchy.h"
#include "platform/serialize/Json.h"

namespace engine {
class AssetDatabase;
}

namespace engine::serialize {

enum class HierarchyFile { Scene, Template };

// Throws FormatError naming `source`, the JSON pointer and what was expected.
Hierarchy ReadHierarchy(const Json& document, std::string_view source, HierarchyFile kind, AssetDatabase* assets);

}  // namespace engine::serialize
