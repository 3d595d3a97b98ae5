#pragma once
// Instantiating object templates and cloning live hierarchies. The new root is returned.
//
//   Instantiate(t)                          a root of the active scene, placed as stored
//   Instantiate(t, parent)                  under `parent`, at the stored local placement
//   Instantiate(t, position, rotation)      a root at this world position and rotation
//   Instantiate(t, parent, position, rotation)
//
// The same four take a live scene object instead of a template: its hierarchy is copied
// (persisted state only), references within it point into the copy, references outside
// it stay. The root is named "<name> copy". Creation hooks run before the call returns,
// after the fields are written and the after-load notification was sent (unless a creation
// batch is open). Instantiating none throws ArgumentMissingError.
#include "platform/reflect/Math.h"
#include "platform/reflect/Ref.h"
#include "platform/serialize/Hierarchy.h"
#include "platform/serialize/HierarchyBuilder.h"
#include "platform/serialize/ObjectTemplate.h"

namespace engine {

class SceneObject;

Ref<SceneObject> Instantiate(const Ref<ObjectTemplate>& original);
Ref<SceneObject> Instantiate(const Ref<ObjectTemplate>& original, const Ref<SceneObject>& parent);
Ref<SceneObject> Instantiate(const Ref<ObjectTemplate>& original, Vector3 position, Quaternion rotation);
Ref<SceneObject> Instantiate(const Ref<ObjectTemplate>& original, const Ref<SceneObject>& parent, Vector3 position,
                             Quaternion rotation);

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original);
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent);
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation);
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent, Vector3 position,
                             Quaternion rotation);

namespace serialize {
// Builds one instance of a single-root plan in the current engine, placed as asked.
BuiltHierarchy InstantiatePlan(const Hierarchy& plan, const InstancePlacement& placement);
}  // namespace serialize

}  // namespace engine
