#pragma once
// Reading and writing whole files: scenes (assets/scenes/<Name>.scene.json), object
// templates (*.template.json) and asset objects (*.asset.json). The format is in README.md.
//
// A scene file is read and checked whole before any of its objects exist, so a file that
// fails (FormatError naming the file, the JSON pointer and what was expected) adds nothing.
// Written files are pretty-printed, every member present and ids kept from `keep`, so
// reading a file and writing it back gives the same text except for what was changed.
#include <filesystem>
#include <span>
#include <string>

#include "platform/reflect/Ref.h"
#include "platform/serialize/FileIds.h"

namespace engine {
class EngineObject;
class Scene;
class SceneObject;
}  // namespace engine

namespace engine::serialize {

// Builds the file's objects and adds their roots to `scene`: fields are written, references
// resolved and the after-load notification sent before the creation hooks run (when the
// current creation batch ends, or before this returns when none is open).
LoadedObjects LoadSceneFile(const std::filesystem::path& file, Scene& scene);

// Scene file text of these roots (and their hierarchies), in order.
std::string WriteSceneText(std::span<const Ref<SceneObject>> roots, const FileIds* keep = nullptr,
                           std::string_view source = {});
void SaveSceneFile(const std::filesystem::path& file, std::span<const Ref<SceneObject>> roots,
                   const FileIds* keep = nullptr);
// Every root of the scene.
void SaveSceneFile(const std::filesystem::path& file, const Scene& scene, const FileIds* keep = nullptr);

// Template file text of one hierarchy.
std::string WriteTemplateText(const SceneObject& root, const FileIds* keep = nullptr, std::string_view source = {});
void SaveTemplateFile(const std::filesystem::path& file, const SceneObject& root, const FileIds* keep = nullptr);

// Asset file text of one asset object.
std::string WriteAssetText(const EngineObject& asset, std::string_view source = {});
void SaveAssetFile(const std::filesystem::path& file, const EngineObject& asset);

}  // namespace engine::serialize
