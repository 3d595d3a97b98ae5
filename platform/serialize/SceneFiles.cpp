/*
 * Turns scene, template and asset objects into file text, and scene files back into live objects.
 * Loading goes from text to JSON to a checked plan, and then builds the objects inside one
 * creation batch. Writing runs the other way: roots are captured, turned into JSON, printed and
 * handed to WriteTextFile. Each save function passes the text of its writing counterpart on, with
 * the file's path as the source name.
 */
#include "platform/serialize/SceneFiles.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/AssetFile.h"
#include "platform/serialize/HierarchyBuilder.h"
#include "platform/serialize/HierarchyCapture.h"
#include "platform/serialize/HierarchyReader.h"
#include "platform/serialize/HierarchyWriter.h"
#include "platform/serialize/Json.h"
#include "platform/serialize/NodeApplier.h"
#include "platform/serialize/TextFiles.h"

namespace engine::serialize {

namespace {

std::string FileText(const Json& document) { return PrettyJson(document) + "\n"; }

std::string WriteHierarchyText(std::span<const SceneObject* const> roots, const FileIds* keep,
                               std::string_view source) {
    return FileText(WriteHierarchy(CaptureHierarchy(roots, keep), source, AssetDatabase::TryCurrent()));
}

// Leaves out references whose object is gone, so the capture never meets a null pointer; the
// remaining roots keep their order.
std::vector<const SceneObject*> Live(std::span<const Ref<SceneObject>> roots) {
    std::vector<const SceneObject*> live;
    for (const auto& root : roots)
        if (const SceneObject* object = root.get()) live.push_back(object);
    return live;
}

std::vector<Ref<SceneObject>> RootsOf(const Scene& scene) { return {scene.Roots().begin(), scene.Roots().end()}; }

}  // namespace

LoadedObjects LoadSceneFile(const std::filesystem::path& file, Scene& scene) {
    const std::string source = file.string();
    const Json document = ParseJson(ReadTextFile(file), source);
    const Hierarchy plan = ReadHierarchy(document, source, HierarchyFile::Scene, AssetDatabase::TryCurrent());
    LoadedObjects result;
    {
        // The batch must open before the first object is built. The inner scope ends it before the
        // function returns.
        const CreationBatch batch(Engine::Current());
        BuiltHierarchy built = BuildHierarchy(plan);
        for (const auto& root : built.roots) {
            scene.AddRoot(root);
            root->RefreshActiveInTree();
        }
        // Sent after the loop, so by then all roots of the file are in the scene.
        SendAfterLoad(built.loaded);
        // Taken while the batch is still open, so roots and ids describe the hierarchy as built,
        // before the creation hooks run.
        result = {RootRefs(built), IdsOf(plan, built)};
    }
    return result;
}

std::string WriteSceneText(std::span<const Ref<SceneObject>> roots, const FileIds* keep, std::string_view source) {
    return WriteHierarchyText(Live(roots), keep, source);
}

void SaveSceneFile(const std::filesystem::path& file, std::span<const Ref<SceneObject>> roots, const FileIds* keep) {
    // The text is complete before WriteTextFile starts, so an exception during capture leaves the
    // existing file untouched.
    WriteTextFile(file, WriteSceneText(roots, keep, file.string()));
}

void SaveSceneFile(const std::filesystem::path& file, const Scene& scene, const FileIds* keep) {
    // The temporary vector lives until the call returns, which keeps the span over it valid.
    SaveSceneFile(file, RootsOf(scene), keep);
}

std::string WriteTemplateText(const SceneObject& root, const FileIds* keep, std::string_view source) {
    // A one-element array lets a template share the scene path; a reference cannot be null, so
    // Live is not needed.
    const SceneObject* roots[] = {&root};
    return WriteHierarchyText(roots, keep, source);
}

void SaveTemplateFile(const std::filesystem::path& file, const SceneObject& root, const FileIds* keep) {
    WriteTextFile(file, WriteTemplateText(root, keep, file.string()));
}

std::string WriteAssetText(const EngineObject& asset, std::string_view source) {
    return FileText(WriteAsset(asset, source, AssetDatabase::TryCurrent()));
}

void SaveAssetFile(const std::filesystem::path& file, const EngineObject& asset) {
    WriteTextFile(file, WriteAssetText(asset, file.string()));
}

}  // namespace engine::serialize
