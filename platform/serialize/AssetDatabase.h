#pragma once
// The engine's asset files under the assets root: object templates (*.template.json), asset
// objects (*.asset.json, one reflected engine object each, e.g. a material) and plain text
// documents (*.txt, *.xml). Each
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
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/reflect/Object.h"
#include "platform/reflect/Ref.h"

namespace engine {

class ObjectTemplate;
class TextDocument;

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
    // Whether `path` names a readable regular file under the root; false for a path that is
    // absolute or leads out of the root (see IsAssetPath) and for any file system error.
    bool Exists(std::string_view path) const;
    // Why `path` names no loadable file, for errors: "an absolute path", "there is no file
    // ...", "... cannot be read: Permission denied"; none when it names one.
    std::optional<std::string> FileProblem(std::string_view path) const;
    // "<root>/scenes/<name>.scene.json"; throws ArgumentError when `sceneName` is not a
    // scene name (see IsSceneName).
    std::filesystem::path SceneFile(std::string_view sceneName) const;
    // The names of the scene files under the root, sorted.
    std::vector<std::string> SceneNames() const;

    // A path relative to the root that stays under it: not absolute, and no ".." that
    // climbs above the root once the path is normalised.
    static bool IsAssetPath(std::string_view path);
    // A plain file name without the suffix: not empty, no "/" or "\\", not "." or "..".
    static bool IsSceneName(std::string_view name);

    // The asset at `path`, loaded on first use. A missing or malformed file throws
    // FormatError naming the file, the JSON pointer and what was expected; a path that is
    // not an asset path throws ArgumentError.
    Ref<EngineObject> Load(std::string_view path);
    // The same, except that an object template's file is read on its first use (built,
    // its plan or name asked for) and its FormatError is thrown there; until then the
    // template costs no parsing. Asset files name the templates they list this way.
    Ref<EngineObject> LoadDeferred(std::string_view path);
    Ref<ObjectTemplate> LoadTemplate(std::string_view path);
    template <class T> Ref<T> LoadAs(std::string_view path) { return Load(path).template As<T>(); }

    // The path an asset was loaded from; none for an object that is not one of them.
    std::optional<std::string> PathOf(const Object& asset) const;

    // The loaded text documents whose text was changed since they were read or written.
    std::vector<Ref<TextDocument>> EditedDocuments() const;
    // Writes the document's text over the file it was loaded from. Throws
    // InvalidOperationError for a document that is not one of the loaded files, or naming
    // the file when it cannot be written.
    void WriteBack(TextDocument& document);

private:
    // The cache key of an asset path; throws ArgumentError for a path that is not one.
    std::string CheckedKey(std::string_view path) const;
    // The file of a cache key, as Resolve(key).string() names it.
    std::string FileOf(const std::string& key) const { return rootPrefix_ + key; }
    std::shared_ptr<EngineObject> Read(const std::string& key);
    std::shared_ptr<EngineObject> ReadTemplate(const std::string& key, const std::string& source);
    std::shared_ptr<EngineObject> DeferTemplate(const std::string& key, const std::string& source);
    std::shared_ptr<EngineObject> ReadAssetObject(const std::string& key, const std::string& source);
    std::shared_ptr<EngineObject> ReadDocument(const std::string& key, const std::string& source);
    void Keep(const std::string& key, const std::shared_ptr<EngineObject>& asset);
    void Forget(const std::string& key);

    std::filesystem::path root_;
    std::string rootPrefix_;  // the root with a separator at its end, or empty for an empty root
    std::map<std::string, std::shared_ptr<EngineObject>, std::less<>> byPath_;
    std::unordered_map<const Object*, std::string> pathOf_;
};

}  // namespace engine
