#pragma once
// The plan of live hierarchies: each root and its descendants depth first, with their
// persisted state as it is now. References among the captured objects and components stay
// within the plan; references to anything else stay fixed on their target.
//
// Ids come from `keep` where it has one for an object (so a file written back keeps its
// ids); the others are numbered after the largest id in use.
#include <span>

#include "platform/serialize/FileIds.h"
#include "platform/serialize/Hierarchy.h"

namespace engine {
class SceneObject;
}

namespace engine::serialize {

Hierarchy CaptureHierarchy(std::span<const SceneObject* const> roots, const FileIds* keep = nullptr);

}  // namespace engine::serialize
