// Where files may come from: asset paths stay under the assets root, scene names are names,
// file system errors met while resolving an asset are format errors at the pointer that named
// it, and ids at the ends of their range survive being written back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Errors.h"
#include "platform/core/Scenes.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/Json.h"
#include "platform/serialize/ObjectTemplate.h"
#include "platform/serialize/SceneFiles.h"
#include "tests/platform/serialize/FileTest.h"
#include "tests/platform/serialize/TestTypes.h"

namespace serialize_test {
namespace {

namespace fs = std::filesystem;
namespace files = engine::serialize;

// Adds to FileTest a way to provoke an asset error through a real scene file, so the tests see the
// message with the file and JSON pointer it is reported at.
class AssetPaths : public FileTest {
protected:
    engine::AssetDatabase& Assets() { return engine::AssetDatabase::Current(); }

    // The error of a scene whose probe names `assetPath` as its palette.
    std::string ErrorNaming(const std::string& assetPath) {
        // The path goes through Json::dump, which quotes and escapes it, so awkward paths still
        // make a valid scene file. Each call overwrites the same scene.
        const auto file = WriteAsset("scenes/Names.scene.json",
                                     R"({"objects":[{"id":1,"components":[{"id":2,"type":"Probe","fields":)"
                                     R"({"m_palette":{"$asset":)" +
                                         files::Json(assetPath).dump() + "}}}]}]}");
        const std::string error = FormatErrorOf([] { engine::OpenScene("Names"); });
        const std::string start = file.string() +
                                  ": /objects/0/components/0/fields/m_palette/$asset: expected the "
                                  "path of an existing asset file under the assets root, found ";
        // A message with another beginning is returned whole and marked, so the caller's
        // comparison fails and prints it. Otherwise only the part after "found" is returned.
        if (!error.starts_with(start)) return "unexpected: " + error;
        return error.substr(start.size());
    }
};

TEST_F(AssetPaths, OnlyRelativePathsThatStayUnderTheRootAreAssetPaths) {
    struct Row {
        const char* path;
        bool asset;
    };
    // What counts is where the path ends up: "a/../palettes" steps down and back up and stays
    // inside, while "a/../../" climbs one level above the root.
    for (const Row& row : {Row{"palettes/Red.asset.json", true}, Row{"a/../palettes/Red.asset.json", true},
                           Row{"./palettes/Red.asset.json", true}, Row{"../Red.asset.json", false},
                           Row{"a/../../Red.asset.json", false}, Row{"/etc/hostname", false}, Row{"", false}})
        EXPECT_EQ(engine::AssetDatabase::IsAssetPath(row.path), row.asset) << row.path;

    // A file just outside the root is never loaded through the database.
    std::ofstream(root.parent_path() / "Outside.asset.json") << R"({"type":"SerializeTest.Palette"})";
    EXPECT_FALSE(Assets().Exists("../Outside.asset.json"));
    EXPECT_THROW(Assets().Load("../Outside.asset.json"), engine::ArgumentError);
    // The absolute path names a file that exists, so the refusal is about the form of the path.
    EXPECT_THROW(Assets().Load((root.parent_path() / "Outside.asset.json").string()), engine::ArgumentError);
}

TEST_F(AssetPaths, FileSystemErrorsWhileResolvingAnAssetAreFormatErrorsAtThePointer) {
    // 300 letters exceed the 255 bytes that common file systems allow for one name, so even asking
    // about the file fails.
    const std::string tooLong = std::string(300, 'n') + ".asset.json";
    fs::create_directories(root / "loop");
    // The two links point at each other, each target being relative to the loop folder, so
    // following either one never ends.
    fs::create_symlink("b.asset.json", root / "loop/a.asset.json");
    fs::create_symlink("a.asset.json", root / "loop/b.asset.json");
    // A folder with an asset's name passes as a path and can be reached, but it is not a regular
    // file.
    fs::create_directories(root / "folder.asset.json");

    EXPECT_EQ(ErrorNaming(tooLong),
              "\"" + tooLong + "\" (" + (root / tooLong).string() + " cannot be reached: File name too long)");
    EXPECT_EQ(ErrorNaming("loop/a.asset.json"), "\"loop/a.asset.json\" (" + (root / "loop/a.asset.json").string() +
                                                    " cannot be reached: Too many levels of symbolic links)");
    EXPECT_EQ(ErrorNaming("folder.asset.json"),
              "\"folder.asset.json\" (" + (root / "folder.asset.json").string() + " is not a regular file)");
    // For the same paths Exists answers false instead of passing the file system error on.
    EXPECT_FALSE(Assets().Exists(tooLong));
    EXPECT_FALSE(Assets().Exists("loop/a.asset.json"));
}

TEST_F(AssetPaths, AnUnreadableAssetIsAFormatErrorAtThePointer) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    WriteAsset("locked/Red.asset.json", R"({"type":"SerializeTest.Palette"})");
    // Closing the folder, not the file, makes the lookup of the file itself fail.
    fs::permissions(root / "locked", fs::perms::none);
    const std::string error = ErrorNaming("locked/Red.asset.json");
    // Permissions come back before the comparison; without them the folder's contents could be
    // neither listed nor removed when the test files are cleaned up.
    fs::permissions(root / "locked", fs::perms::owner_all);
    EXPECT_EQ(error, "\"locked/Red.asset.json\" (" + (root / "locked/Red.asset.json").string() +
                         " cannot be reached: Permission denied)");
}

TEST_F(AssetPaths, SceneNamesAreNamesAndTheKnownOnesCanBeListed) {
    WriteSampleAssets();
    WriteAsset("scenes/Beta.scene.json", R"({"objects":[]})");
    // This file lies just above the scenes folder, where "../Escape" would lead. The name is
    // therefore refused for its form and not because nothing is there.
    WriteAsset("Escape.scene.json", R"({"objects":[]})");
    for (const char* name : {"../Escape", "scenes/../../Escape", "/tmp/x", "", ".", "..", "a\\b"}) {
        EXPECT_FALSE(engine::AssetDatabase::IsSceneName(name)) << name;
        EXPECT_FALSE(engine->Scenes().CanLoad(name)) << name;
        EXPECT_THROW(Assets().SceneFile(name), engine::ArgumentError) << name;
    }
    // A name too long for the file system makes CanLoad return false, not throw.
    EXPECT_FALSE(engine->Scenes().CanLoad(std::string(300, 'n')));
    // The list is in alphabetical order and leaves out Escape, which is not in the scenes folder.
    EXPECT_EQ(Assets().SceneNames(), (std::vector<std::string>{"Beta", "Main"}));
    // A root that does not exist yields an empty list, not an error.
    Assets().SetRoot(root / "none");
    EXPECT_TRUE(Assets().SceneNames().empty());
}

TEST_F(AssetPaths, AParentChainLongerThanAnyHandMadeOneIsReadWithoutRecursion) {
    // Each object is the child of the one before, which makes a chain 150000 levels deep. Reading
    // it with one nested call per level could exhaust the stack.
    constexpr int kDepth = 150000;
    std::string text = R"({"objects":[{"id":1,"parent":null})";
    for (int id = 2; id <= kDepth; ++id)
        text += R"(,{"id":)" + std::to_string(id) + R"(,"parent":)" + std::to_string(id - 1) + "}";
    text += "]}";
    const auto chain = engine::ObjectTemplate::FromText(text, "chain.template.json");
    EXPECT_EQ(chain->ObjectCount(), static_cast<std::size_t>(kDepth));
}

TEST_F(AssetPaths, NewIdsAfterTheLargestIdFillUnusedOnesAndTheFileLoadsBack) {
    // 9223372036854775807 is the largest 64-bit signed integer, so counting on from the highest id
    // in use would overflow.
    WriteAsset("scenes/Edge.scene.json", R"({"objects":[{"id":9223372036854775807,"name":"Edge"},{"id":2}]})");
    const auto loaded = files::LoadSceneFile(root / "scenes/Edge.scene.json", engine->Scenes().ActiveScene());
    // The new object and its component have no ids yet, so saving must find two.
    engine::SceneObject::Create("Added", loaded.roots[0])->Add<Mover>();
    // Passing the ids from loading lets the objects that came from the file keep theirs.
    files::SaveSceneFile(root / "scenes/Edited.scene.json", loaded.roots, &loaded.ids);

    const auto edited = files::ParseJson(ReadAsset("scenes/Edited.scene.json"), "edited");
    const auto& objects = edited["objects"];
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["id"], 9223372036854775807);
    EXPECT_EQ(objects[1]["name"], "Added");
    // With 2 and the largest id taken, the lowest free ids are 1, which goes to the object, and 3,
    // which goes to its component.
    EXPECT_EQ(objects[1]["id"], 1);
    EXPECT_EQ(objects[1]["components"][0]["id"], 3);
    EXPECT_EQ(objects[2]["id"], 2);
    engine::OpenScene("Edited");
    // Three objects but two roots, since Added was saved as a child of Edge.
    EXPECT_EQ(engine->Scenes().ActiveScene().Roots().size(), 2u);
}

}  // namespace
}  // namespace serialize_test
