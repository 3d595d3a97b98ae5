// Writing scenes, templates and assets: a file read and written back is the same text,
// ids are kept and new objects numbered after them, and references leave the file only as
// asset paths.
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/Instantiate.h"
#include "platform/serialize/Json.h"
#include "platform/serialize/Records.h"
#include "platform/serialize/SceneFiles.h"
#include "tests/platform/serialize/FileTest.h"
#include "tests/platform/serialize/SampleFiles.h"
#include "tests/platform/serialize/TestTypes.h"

namespace serialize_test {
namespace {

namespace files = engine::serialize;
using engine::Ref;
using engine::SceneObject;

class Saving : public FileTest {
protected:
    // The base constructor has already emptied the folder and made it the assets root, so the
    // samples land in the right place.
    Saving() { WriteSampleAssets(); }

    // Loads into the scene that is already active. The result carries the roots and the ids the
    // file gave them, which a later write needs to keep the numbers.
    files::LoadedObjects LoadMain() {
        return files::LoadSceneFile(root / "scenes/Main.scene.json", engine->Scenes().ActiveScene());
    }
};

TEST_F(Saving, ASceneReadAndWrittenBackIsTheSameText) {
    const auto loaded = LoadMain();
    EXPECT_EQ(files::WriteSceneText(loaded.roots, &loaded.ids), kMainScene);
}

// The sample uses ids 1 to 5, so the new object gets 6 and its mover 7. Objects are written parent
// first, then children, so the order becomes Hub, Child, Added, Other with ids 1, 3, 6, 5: the
// place in the file does not decide the number.
TEST_F(Saving, WritingKeepsIdsAndNumbersNewObjectsAfterTheLargest) {
    const auto loaded = LoadMain();
    const auto hub = loaded.roots[0];
    const auto added = SceneObject::Create("Added", hub);
    added->Add<Mover>();
    // Child is written before Added, so this reference needs the id of an object that comes later
    // in the file.
    hub->Child(0)->Find<Probe>()->m_target = added;
    files::SaveSceneFile(root / "scenes/Edited.scene.json", engine->Scenes().ActiveScene(), &loaded.ids);

    const auto edited = files::ParseJson(ReadAsset("scenes/Edited.scene.json"), "edited");
    const auto& objects = edited["objects"];
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0]["id"], 1);
    EXPECT_EQ(objects[1]["id"], 3);
    EXPECT_EQ(objects[1]["components"][0]["fields"]["m_target"], (files::Json{{"$ref", 6}}));
    EXPECT_EQ(objects[2]["name"], "Added");
    EXPECT_EQ(objects[2]["id"], 6);
    EXPECT_EQ(objects[2]["parent"], 1);
    EXPECT_EQ(objects[2]["components"][0]["id"], 7);
    EXPECT_EQ(objects[3]["id"], 5);
}

TEST_F(Saving, ASavedSceneLoadsBackToTheSameObjects) {
    LoadMain();
    // No ids are passed, so numbering starts afresh. The sample is already numbered from 1 in
    // writing order, which is why the copy still equals it to the letter.
    files::SaveSceneFile(root / "scenes/Copy.scene.json", engine->Scenes().ActiveScene());
    engine::OpenScene("Copy");
    const auto& roots = engine->Scenes().ActiveScene().Roots();
    ASSERT_EQ(roots.size(), 2u);
    const auto probe = roots[0]->Find<Probe>();
    EXPECT_EQ(probe->m_target, roots[0]->Child(0));
    // Equality here means the same palette object: the scene's reference and a direct load by path
    // share it.
    EXPECT_EQ(probe->m_palette, engine::AssetDatabase::Current().LoadAs<Palette>("palettes/Red.asset.json"));
    EXPECT_EQ(ReadAsset("scenes/Copy.scene.json"), kMainScene);
}

TEST_F(Saving, ATemplateInstanceWrittenBackIsTheSameText) {
    const auto cube = engine::AssetDatabase::Current().LoadTemplate("resources/Cube.template.json");
    engine::InstancePlacement editing;
    // Keeps the name "Cube" on the built root; the comparison with the file text depends on it.
    editing.copyName = false;
    const auto instance = cube->Build(editing);
    EXPECT_EQ(files::WriteTemplateText(*instance.roots[0], &instance.ids), kCubeTemplate);
}

TEST_F(Saving, AnAssetWrittenBackIsTheSameText) {
    const auto palette = engine::AssetDatabase::Current().LoadAs<Palette>("palettes/Red.asset.json");
    EXPECT_EQ(files::WriteAssetText(*palette), kRedPalette);
    palette->color = {0, 0, 1, 1};
    // Written to a new path, so the red file stays as it was.
    files::SaveAssetFile(root / "palettes/Blue.asset.json", *palette);
    EXPECT_NE(ReadAsset("palettes/Blue.asset.json").find(R"("color": [0, 0, 1, 1])"), std::string::npos);
}

// The outsider exists but is not among the roots passed, so no id in the file could stand for it.
// The write still succeeds, and the warning gives the pointer of the lost reference; the file name
// passed serves to label it.
TEST_F(Saving, AReferenceToAnObjectNotWrittenBecomesNullWithAWarning) {
    const auto outsider = MakeObject("Outsider");
    const auto saved = MakeObject("Saved");
    saved->Add<Probe>()->m_target = outsider;
    const Ref<SceneObject> roots[] = {saved};
    const std::string text = files::WriteSceneText(roots, nullptr, "out.scene.json");
    EXPECT_NE(text.find(R"("m_target": null)"), std::string::npos);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "out.scene.json: /objects/0/components/0/fields/m_target: Outsider (Dropstep.SceneObject) is "
                       "neither one of the objects written nor an asset file; written as null"));
}

TEST_F(Saving, APlainObjectThatHoldsItselfCannotBeWritten) {
    auto link = std::make_shared<Link>();
    link->next = std::make_shared<Link>();
    EXPECT_EQ(engine::serialize::ToJson(*link), R"({"next":{"next":null}})");
    // Closes the ring link, next, link, which a writer without a depth limit or cycle check would
    // follow forever.
    link->next->next = link;
    EXPECT_THROW(engine::serialize::ToJson(*link), engine::InvalidOperationError);
    // Opens the ring again, because shared pointers that hold each other would keep both links
    // from being freed.
    link->next->next = nullptr;
}

}  // namespace
}  // namespace serialize_test
