#pragma once
// The engine's asset files under the assets root: object templates (*.template.json) and
// asset objects (*.asset.json, one reflected engine object each, e.g. a material). Each
// path is loaded once and kept; the database owns its assets and hands out Refs. Paths are
// relative to the root ("resources/GG.template.json"); files name other files that way.
//
// Every engine has one (it is installed as an engine system when the engine is made); the
// root defaults to $DROPSTEP_ASSETS, else the shipped assets folder.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/EngineSystem.h"
#include "platform/reflect/Object.h"
#include "platform/reflect/Ref.h"

namespace engine {

class ObjectTemplate;

// $DROPSTEP_ASSETS when set, else the assets folder of the source tree.
std::filesystem::path DefaultAssetsRoot();

class AssetDatabase final : public EngineSystem {
public:
    explicit AssetDatabase(std::filesystem::path root = DefaultAssetsRoot());
    ~AssetDatabase() override;
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // The current engine's database; throws InvalidOperationError when no engine runs.
    static AssetDatabase& Current();
    // The current engine's database; none when no engine runs.
    static AssetDatabase* TryCurrent();

    const std::filesystem::path& Root() const { return root_; }
    // Later loads read from `root`; the assets loaded so far are let go (their Refs read none).
    void SetRoot(std::filesystem::path root);
    std::filesystem::path Resolve(std::string_view path) const;
    bool Exists(std::string_view path) const;
    // "<root>/scenes/<name>.scene.json".
    std::filesystem::path SceneFile(std::string_view sceneName) const;

    // The asset at `path`, loaded on first use. A missing or malformed file throws
    // FormatError naming the file, the JSON pointer and what was expected.
    Ref<EngineObject> Load(std::string_view path);
    Ref<ObjectTemplate> LoadTemplate(std::string_view path);
    template <class T> Ref<T> LoadAs(std::string_view path) { return Load(path).template As<T>(); }

    // The path an asset was loaded from; none for an object that is not one of them.
    std::optional<std::string> PathOf(const Object& asset) const;

private:
    std::shared_ptr<EngineObject> Read(const std::string& key);
    std::shared_ptr<EngineObject> ReadTemplate(const std::string& key, const std::string& source);
    std::shared_ptr<EngineObject> ReadAssetObject(const std::string& key, const std::string& source);
    void Keep(const std::string& key, const std::shared_ptr<EngineObject>& asset);
    void Forget(const std::string& key);

    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<EngineObject>, std::less<>> byPath_;
    std::unordered_map<const Object*, std::string> pathOf_;
};

}  // namespace engine
