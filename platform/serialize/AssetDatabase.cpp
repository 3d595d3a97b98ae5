/*
 * Loads asset files by root-relative path and keeps one shared object per file. A path is checked
 * and normalised into a key, looked up in byPath_, and on a miss read by the function its suffix
 * selects. Templates and asset objects enter the cache before their content is resolved, because
 * reading them can come back here for other files, and an immediate read that fails removes them
 * again. LoadDeferred enters a template with its reading postponed, and a later Load forces it.
 * byPath_ owns the assets while pathOf_ maps their addresses back to keys, so both must change
 * together.
 */
#include "platform/serialize/AssetDatabase.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/serialize/AssetFile.h"
#include "platform/serialize/FormatErrors.h"
#include "platform/serialize/HierarchyReader.h"
#include "platform/serialize/Json.h"
#include "platform/serialize/ObjectTemplate.h"
#include "platform/serialize/TextDocument.h"
#include "platform/serialize/TextFiles.h"

namespace engine {

namespace {

constexpr std::string_view kTemplateSuffix = ".template.json";
constexpr std::string_view kAssetSuffix = ".asset.json";
constexpr std::string_view kSceneSuffix = ".scene.json";

bool IsDocument(std::string_view key) { return key.ends_with(".txt") || key.ends_with(".xml"); }

// Whether `path` is already in the form normalising gives: relative, its parts separated by
// single '/', none of them empty, "." or "..", and no '\\' or ':' (a separator or a drive
// elsewhere). The paths written in files are, and they need no parsing to be checked or keyed.
bool IsPlainRelative(std::string_view path) {
    std::size_t partStart = 0;
    // The loop runs one step past the end, where a made-up '/' closes the last part: "a/b" yields
    // "a" at i = 1 and "b" at i = 3. An empty path or a trailing slash gives an empty part and so
    // returns false.
    for (std::size_t i = 0; i <= path.size(); ++i) {
        const char c = i < path.size() ? path[i] : '/';
        if (c == '\\' || c == ':') return false;
        if (c != '/') continue;
        const std::string_view part = path.substr(partStart, i - partStart);
        if (part.empty() || part == "." || part == "..") return false;
        partStart = i + 1;
    }
    return true;
}

// One key per file however the path is spelled ("a/./b" and "a/b").
std::string KeyOf(std::string_view path) {
    if (IsPlainRelative(path)) return std::string(path);
    return std::filesystem::path(path).lexically_normal().generic_string();
}

serialize::Hierarchy ReadTemplateFile(const std::string& source, AssetDatabase& assets) {
    const serialize::Json document = serialize::ParseJson(serialize::ReadTextFile(source), source);
    return serialize::ReadHierarchy(document, source, serialize::HierarchyFile::Template, &assets);
}

}  // namespace

std::filesystem::path DefaultAssetsRoot() {
    const char* fromEnvironment = std::getenv("DROPSTEP_ASSETS");
    // A variable that is set but empty counts as unset.
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return DROPSTEP_ASSETS_DIR;
}

// Appending an empty part gives the root a trailing separator, so "assets" becomes "assets/" and
// FileOf can join by plain concatenation. root_ is declared before rootPrefix_ and is therefore
// ready when the prefix is built from it.
AssetDatabase::AssetDatabase(std::filesystem::path root) : root_(std::move(root)), rootPrefix_((root_ / "").string()) {}

AssetDatabase::~AssetDatabase() = default;

AssetDatabase& AssetDatabase::Current() {
    auto* database = Engine::Current().FindSystem<AssetDatabase>();
    if (!database) throw InvalidOperationError("the running engine has no asset database");
    return *database;
}

AssetDatabase* AssetDatabase::TryCurrent() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindSystem<AssetDatabase>() : nullptr;
}

void AssetDatabase::SetRoot(std::filesystem::path root) {
    root_ = std::move(root);
    rootPrefix_ = (root_ / "").string();
    // Cached keys are relative to the old root and would otherwise answer for files under the new
    // one. pathOf_ holds raw addresses, which must not outlive the assets that byPath_ owns.
    byPath_.clear();
    pathOf_.clear();
}

std::filesystem::path AssetDatabase::Resolve(std::string_view path) const { return root_ / KeyOf(path); }

bool AssetDatabase::Exists(std::string_view path) const { return !FileProblem(path); }

std::optional<std::string> AssetDatabase::FileProblem(std::string_view path) const {
    if (!IsAssetPath(path))
        return std::filesystem::path(path).has_root_path()
                   ? "an absolute path; asset paths are relative to " + root_.string()
                   : std::string("a path that leads out of the assets root");
    const std::string key = KeyOf(path);
    // A kept asset is answered for from the cache, without touching the disk.
    if (byPath_.contains(key)) return std::nullopt;
    const std::string name = FileOf(key);
    // A file that is there is answered for without opening it; only a missing, odd or
    // unreadable one is looked into, to say why.
    if (serialize::IsReadableRegularFile(name)) return std::nullopt;
    const std::filesystem::path file(name);
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // A missing file can set the error code as well, so this test comes first to give the plainer
    // message.
    if (status.type() == std::filesystem::file_type::not_found) return "there is no file " + file.string();
    if (error) return file.string() + " cannot be reached: " + error.message();
    if (status.type() != std::filesystem::file_type::regular) return file.string() + " is not a regular file";
    if (const auto unreadable = serialize::ReadProblem(file)) return file.string() + " cannot be read: " + *unreadable;
    return std::nullopt;
}

std::filesystem::path AssetDatabase::SceneFile(std::string_view sceneName) const {
    if (!IsSceneName(sceneName))
        throw ArgumentError("'" + std::string(sceneName) + "' is not a scene name (a file name under " +
                            (root_ / "scenes").string() + ", without .scene.json)");
    return root_ / "scenes" / (std::string(sceneName) + std::string(kSceneSuffix));
}

std::vector<std::string> AssetDatabase::SceneNames() const {
    std::vector<std::string> names;
    std::error_code error;
    // A missing scenes folder sets the error code and gives an empty list. An error midway ends
    // the loop, and the names found so far are returned.
    for (std::filesystem::directory_iterator it(root_ / "scenes", error), end; !error && it != end;
         it.increment(error)) {
        const std::string file = it->path().filename().string();
        if (file.ends_with(kSceneSuffix)) names.push_back(file.substr(0, file.size() - kSceneSuffix.size()));
    }
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool AssetDatabase::IsAssetPath(std::string_view path) {
    if (IsPlainRelative(path)) return true;
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    // Normalising leaves ".." at the front only when the path climbs out: "a/../b" becomes "b" and
    // passes, while "../b" fails. The test for an empty result guards the dereference of begin().
    return !path.empty() && !normal.has_root_path() && (normal.empty() || *normal.begin() != "..");
}

// The explicit length 3 makes the null character part of the forbidden set; without it the literal
// would end before that character.
bool AssetDatabase::IsSceneName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string AssetDatabase::CheckedKey(std::string_view path) const {
    if (!IsAssetPath(path))
        throw ArgumentError("'" + std::string(path) + "' is not an asset path (relative to " + root_.string() +
                            ", staying under it)");
    return KeyOf(path);
}

Ref<EngineObject> AssetDatabase::Load(std::string_view path) {
    // Checking comes before the lookup, so a path that is not an asset path throws even when its
    // normalised form could match a kept key.
    const std::string key = CheckedKey(path);
    if (const auto it = byPath_.find(key); it != byPath_.end()) {
        // A template deferred by an earlier reference is read now, as a load promises.
        if (auto* objectTemplate = dynamic_cast<const ObjectTemplate*>(it->second.get())) objectTemplate->Plan();
        return Ref<EngineObject>(it->second);
    }
    return Ref<EngineObject>(Read(key));
}

Ref<EngineObject> AssetDatabase::LoadDeferred(std::string_view path) {
    const std::string key = CheckedKey(path);
    if (const auto it = byPath_.find(key); it != byPath_.end()) return Ref<EngineObject>(it->second);
    // Only templates can wait; asset objects and text documents are read at once, and their errors
    // are thrown from here.
    if (!key.ends_with(kTemplateSuffix)) return Ref<EngineObject>(Read(key));
    return Ref<EngineObject>(DeferTemplate(key, FileOf(key)));
}

Ref<ObjectTemplate> AssetDatabase::LoadTemplate(std::string_view path) {
    if (!path.ends_with(kTemplateSuffix))
        throw ArgumentError("'" + std::string(path) + "' is not a template file (*.template.json)");
    return Load(path).As<ObjectTemplate>();
}

std::optional<std::string> AssetDatabase::PathOf(const Object& asset) const {
    const auto it = pathOf_.find(&asset);
    return it == pathOf_.end() ? std::nullopt : std::optional(it->second);
}

// The suffix alone selects the reader, and a name with none of the known suffixes is a format
// error before the file is opened.
std::shared_ptr<EngineObject> AssetDatabase::Read(const std::string& key) {
    const std::string source = FileOf(key);
    if (key.ends_with(kTemplateSuffix)) return ReadTemplate(key, source);
    if (key.ends_with(kAssetSuffix)) return ReadAssetObject(key, source);
    if (IsDocument(key)) return ReadDocument(key, source);
    serialize::ThrowFormatError(source, "", "a file named *.template.json, *.asset.json, *.txt or *.xml",
                                "\"" + key + "\"");
}

// The asset is kept before its content is read, so files that name each other (a template
// that spawns itself) find it instead of loading it again; a file that fails is let go.
std::shared_ptr<EngineObject> AssetDatabase::ReadTemplate(const std::string& key, const std::string& source) {
    auto objectTemplate = std::make_shared<ObjectTemplate>();
    Keep(key, objectTemplate);
    try {
        objectTemplate->SetPlan(ReadTemplateFile(source, *this));
    } catch (...) {
        Forget(key);
        throw;
    }
    return objectTemplate;
}

// The deferred template stays kept when its file turns out malformed: the references to it
// stay valid and each use reports the file's error.
std::shared_ptr<EngineObject> AssetDatabase::DeferTemplate(const std::string& key, const std::string& source) {
    // The reader holds a raw pointer to this database and its own copy of the file name, so it
    // must not run after the database is gone.
    auto objectTemplate = std::make_shared<ObjectTemplate>(
        ObjectTemplate::PlanReader([this, source] { return ReadTemplateFile(source, *this); }));
    Keep(key, objectTemplate);
    return objectTemplate;
}

std::shared_ptr<EngineObject> AssetDatabase::ReadAssetObject(const std::string& key, const std::string& source) {
    // Parsing and type lookup come before Keep, so a failure in either leaves no entry to undo.
    const serialize::Json document = serialize::ParseJson(serialize::ReadTextFile(source), source);
    auto asset = std::static_pointer_cast<EngineObject>(serialize::AssetTypeOf(document, source).Create());
    // Kept while its fields are still unset, so a file reached through them can refer back to this
    // asset. If filling throws, the entry is removed and the next load starts afresh.
    Keep(key, asset);
    try {
        serialize::FillAsset(*asset, document, source, *this);
    } catch (...) {
        Forget(key);
        throw;
    }
    return asset;
}

std::shared_ptr<EngineObject> AssetDatabase::ReadDocument(const std::string& key, const std::string& source) {
    // Plain text names no other assets, so it is read in full first and kept only on success.
    auto document = std::make_shared<TextDocument>(serialize::ReadTextFile(source));
    Keep(key, document);
    return document;
}

// byPath_ is an ordered map, so the documents come out sorted by key.
std::vector<Ref<TextDocument>> AssetDatabase::EditedDocuments() const {
    std::vector<Ref<TextDocument>> edited;
    for (const auto& [key, asset] : byPath_)
        if (auto* document = dynamic_cast<TextDocument*>(asset.get()); document && document->IsEdited())
            edited.emplace_back(document);
    return edited;
}

void AssetDatabase::WriteBack(TextDocument& document) {
    const auto path = PathOf(document);
    if (!path) throw InvalidOperationError("the text document is not one of the loaded asset files");
    serialize::WriteTextFile(Resolve(*path), document.Text());
    // Reached only once the write has succeeded; if it throws, the document still counts as
    // edited.
    document.MarkSaved();
}

void AssetDatabase::Keep(const std::string& key, const std::shared_ptr<EngineObject>& asset) {
    byPath_[key] = asset;
    pathOf_[asset.get()] = key;
}

void AssetDatabase::Forget(const std::string& key) {
    const auto it = byPath_.find(key);
    if (it == byPath_.end()) return;
    // The address is needed as the key here, so this goes first: erasing from byPath_ may destroy
    // the asset and invalidates the iterator.
    pathOf_.erase(it->second.get());
    byPath_.erase(it);
}

}  // namespace engine
