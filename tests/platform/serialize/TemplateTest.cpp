// Object templates: instantiation with references remapped into each instance, placement,
// hook order, cloning live hierarchies, templates by resource name, and the asset database.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Errors.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/Instantiate.h"
#include "platform/serialize/ResourceLibrary.h"
#include "tests/platform/serialize/FileTest.h"
#include "tests/platform/serialize/TestTypes.h"

namespace serialize_test {
namespace {

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// A turret whose probe names its barrel, the barrel's probe (also in a call) and the
// template itself.
constexpr const char* kTurret = R"({"objects":[
  {"id":1,"name":"Turret","transform":{"position":[0,0,5]},"components":[
    {"id":2,"type":"Probe","fields":{"m_count":1,"m_target":{"$ref":3},"m_peer":{"$ref":4},
      "m_calls":[{"target":{"$ref":4},"method":"Fire"}],"m_shape":{"label":"turret"},
      "m_spawn":{"$asset":"resources/Turret.template.json"}}}]},
  {"id":3,"name":"Barrel","parent":1,"transform":{"position":[0,1,0]},"components":[
    {"id":4,"type":"Probe","fields":{"m_count":2}}]}]})";

// gtest builds a new fixture object for each test, so the constructor writes the turret file again
// before every test body here. A test can add more files beside it without affecting the next
// one's starting point.
class Templates : public FileTest {
protected:
    Templates() { WriteAsset("resources/Turret.template.json", kTurret); }

    // Goes through the library on every call instead of keeping a Ref. Repeated calls in one test
    // still compare equal, because the library hands back the template it has already loaded.
    Ref<engine::ObjectTemplate> Turret() { return engine::ResourceLibrary::Load("Turret"); }
};

TEST_F(Templates, EachInstanceGetsItsOwnObjectsWithReferencesRemappedIntoIt) {
    const auto first = engine::Instantiate(Turret());
    const auto second = engine::Instantiate(Turret());
    // Both instances pass through the same checks, so a reference in the second that still pointed
    // into the first would fail on its own child comparison.
    for (const auto& instance : {first, second}) {
        const auto probe = instance->Find<Probe>();
        const auto barrel = instance->Child(0);
        // Stops the test before a null Ref is dereferenced below.
        ASSERT_TRUE(probe && barrel);
        const auto barrelProbe = barrel->Find<Probe>();
        EXPECT_EQ(probe->m_target, barrel);
        EXPECT_EQ(probe->m_peer, barrelProbe);
        ASSERT_EQ(probe->m_calls.size(), 1u);
        EXPECT_EQ(probe->m_calls[0].target.get(), barrelProbe.get());
        // Only `$ref` ids are remapped. The `$asset` reference still names the shared template, so
        // both instances hold the same one, and here it is the very template they were built from.
        EXPECT_EQ(probe->m_spawn, Turret());
        EXPECT_EQ(barrelProbe->m_count, 2);
    }
    // m_shape is a shared_ptr, so this compares addresses, not contents: both shapes carry the
    // label "turret", yet each instance must own its own object.
    EXPECT_NE(first->Find<Probe>()->m_shape, second->Find<Probe>()->m_shape);
    EXPECT_NE(first->Child(0), second->Child(0));
}

TEST_F(Templates, TheRootIsPlacedAsAskedAndNamedAsAClone) {
    const auto parent = MakeObject("Parent");
    parent->Transform().SetLocalPosition({10, 0, 0});

    // With neither parent nor position given, the root keeps the position stored in the file, and
    // having no parent its local and world positions coincide.
    const auto stored = engine::Instantiate(Turret());
    EXPECT_EQ(stored->Name(), "Turret copy");
    EXPECT_EQ(stored->ParentObject(), nullptr);
    EXPECT_EQ(stored->Transform().Position(), (Vector3{0, 0, 5}));

    // With a parent but no position, the stored (0,0,5) is taken as local to the parent. Keeping
    // the world place instead would have given a local x of -10, since the parent stands at x =
    // 10.
    const auto underParent = engine::Instantiate(Turret(), parent);
    EXPECT_EQ(underParent->Parent(), parent);
    EXPECT_EQ(underParent->Transform().LocalPosition(), (Vector3{0, 0, 5}));

    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    // A position passed together with a parent is a world position. The parent is at (10,0,0), so
    // the root's local position has to come out near (-9,2,3) for the world one to read (1,2,3).
    // The comparison allows a small tolerance because the value passes through the parent's
    // transform and back.
    const auto placed = engine::Instantiate(Turret(), parent, {1, 2, 3}, turn);
    EXPECT_EQ(placed->Parent(), parent);
    const Vector3 position = placed->Transform().Position();
    EXPECT_NEAR(position.x, 1, 1e-5);
    EXPECT_NEAR(position.y, 2, 1e-5);
    EXPECT_NEAR(position.z, 3, 1e-5);
    // Placement changes the root alone. The barrel keeps its stored local position and simply
    // follows the root's turn.
    EXPECT_EQ(placed->Child(0)->Transform().LocalPosition(), (Vector3{0, 1, 0}));

    // The overload without a parent replaces the stored (0,0,5) outright; it is not added to
    // (4,0,0).
    const auto root = engine::Instantiate(Turret(), {4, 0, 0}, Quaternion::Identity());
    EXPECT_EQ(root->ParentObject(), nullptr);
    EXPECT_EQ(root->Transform().Position(), (Vector3{4, 0, 0}));
}

TEST_F(Templates, InstantiationWritesFieldsNotifiesThenRunsTheCreationHooks) {
    // The template is loaded before the log is cleared, so that the comparison covers the
    // instantiation alone and nothing logged earlier.
    const auto templateRef = Turret();
    Events().clear();
    engine::Instantiate(templateRef);
    // A shape is notified before the probe that holds it, and both objects finish loading before
    // the first creation hook runs, so a hook can rely on the whole hierarchy's fields. The root's
    // entry already says "Turret copy", so the renaming comes before the callbacks. No entry ends
    // in " (created)", which shows that Created() is still false while they run.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"after load shape turret", "after load Turret copy count=1",
                                        "after load Barrel count=2", "created Turret copy", "created Barrel"}));
}

TEST_F(Templates, ATemplateUnderAnInactiveParentWaitsForActivation) {
    const auto parent = MakeObject("Parent");
    parent->Deactivate();
    const auto templateRef = Turret();
    Events().clear();
    const auto instance = engine::Instantiate(templateRef, parent);
    // The three entries are the after-load ones: the shape, the root's probe and the barrel's
    // probe. Fields are written and notified even under an inactive parent; only the creation
    // hooks are held back.
    EXPECT_EQ(Events().size(), 3u);
    // Activating the parent releases the held hooks in the usual order, root before child, so the
    // barrel's entry comes last.
    parent->Activate();
    EXPECT_EQ(Events().back(), "created Barrel");
}

TEST_F(Templates, CloningALiveObjectRemapsReferencesInsideAndKeepsThoseOutside) {
    const auto outsider = MakeObject("Outsider");
    const auto outsiderProbe = outsider->Add<Probe>();
    const auto original = MakeObject("Original");
    const auto child = MakeObject("Child", original);
    const auto probe = original->Add<Probe>();
    const auto childProbe = child->Add<Probe>();
    // A Circle is stored in a field declared as a Shape pointer, so the clone has to follow the
    // runtime type. Copying by the declared type would lose radius, and the dynamic_cast to a
    // reference below would throw std::bad_cast.
    auto circle = std::make_shared<Circle>();
    circle->radius = 4;
    probe->m_shape = circle;
    probe->m_target = child;
    probe->m_peer = outsiderProbe;
    // One call targets a component inside the cloned hierarchy, the other an object outside it.
    // The first must move to the clone's child, while the second must stay on the outsider.
    probe->m_calls = {{Ref<engine::EngineObject>(childProbe), "Fire"}, {Ref<engine::EngineObject>(outsider), "Hide"}};
    // counter is registered with kPublic and is not persisted, so this 5 must not reach the clone,
    // which keeps the default 0.
    probe->counter = 5;
    // The enabled state is not among Probe's registered fields, so this checks that cloning
    // carries it separately.
    childProbe->SetEnabled(false);

    const auto clone = engine::Instantiate(original, {0, 3, 0}, Quaternion::Identity());

    EXPECT_EQ(clone->Name(), "Original copy");
    const auto cloneProbe = clone->Find<Probe>();
    const auto cloneChild = clone->Child(0);
    ASSERT_TRUE(cloneProbe && cloneChild);
    EXPECT_NE(cloneChild, child);
    EXPECT_EQ(cloneProbe->m_target, cloneChild);
    EXPECT_EQ(cloneProbe->m_peer, outsiderProbe);
    EXPECT_EQ(cloneProbe->m_calls[0].target.get(), cloneChild->Find<Probe>().get());
    EXPECT_EQ(cloneProbe->m_calls[1].target.get(), outsider.get());
    EXPECT_FALSE(cloneChild->Find<Probe>()->Enabled());
    ASSERT_NE(cloneProbe->m_shape, nullptr);
    EXPECT_NE(cloneProbe->m_shape, probe->m_shape);
    EXPECT_EQ(dynamic_cast<Circle&>(*cloneProbe->m_shape).radius, 4);
    EXPECT_EQ(cloneProbe->counter, 0);
    EXPECT_EQ(clone->Transform().Position(), (Vector3{0, 3, 0}));
}

TEST_F(Templates, ResourcesFindTemplatesByNameAndLoadEachOnce) {
    const auto turret = Turret();
    ASSERT_TRUE(turret);
    EXPECT_EQ(turret->Name(), "Turret");
    EXPECT_EQ(turret->ObjectCount(), 2u);
    // Equal Refs mean that the second load returned the template already held.
    EXPECT_EQ(engine::ResourceLibrary::Load("Turret"), turret);
    EXPECT_EQ(engine::AssetDatabase::Current().PathOf(*turret), "resources/Turret.template.json");

    // An unknown name gives an empty Ref and a warning that spells out the path tried. It does not
    // throw, unlike a file that exists but is malformed.
    EXPECT_FALSE(engine::ResourceLibrary::Load("GG"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "ResourceLibrary: no template named \"GG\" (there is no file " +
                                                      (root / "resources/GG.template.json").string() + ")"));
}

TEST_F(Templates, InstantiatingNoneThrows) {
    // The typed empty Refs select the template overload and the live-object overload in turn; each
    // has to reject a missing source.
    EXPECT_THROW(engine::Instantiate(Ref<engine::ObjectTemplate>()), engine::ArgumentMissingError);
    EXPECT_THROW(engine::Instantiate(Ref<SceneObject>()), engine::ArgumentMissingError);
}

TEST_F(Templates, ATemplateHasExactlyOneRoot) {
    // Neither object names a parent, so both count as roots.
    const auto file = WriteAsset("resources/Two.template.json", R"({"objects":[{"id":1},{"id":2}]})");
    EXPECT_EQ(
        FormatErrorOf([] { engine::ResourceLibrary::Load("Two"); }),
        file.string() + ": /objects: expected exactly one root object (parent null) in a template, found 2 roots");
    // Loading again throws again, so a failed load leaves nothing behind that a later call could
    // return as a usable template.
    EXPECT_THROW(engine::ResourceLibrary::Load("Two"), engine::FormatError);
}

TEST_F(Templates, TemplatesCanBeMadeFromText) {
    // The second argument stands where a file path would in error messages, as the "inline: "
    // prefix below shows.
    const auto made = engine::ObjectTemplate::FromText(kTurret, "turret text");
    const auto instance = engine::Instantiate(made);
    EXPECT_EQ(instance->Find<Probe>()->m_target, instance->Child(0));
    EXPECT_EQ(FormatErrorOf([] { engine::ObjectTemplate::FromText(R"({"objects":{}})", "inline"); }),
              "inline: /objects: expected an array of objects, found an empty object");
}

TEST_F(Templates, AssetObjectsAreLoadedOnceWithTheirRecordsAndNotified) {
    WriteSampleAssets();
    auto& assets = engine::AssetDatabase::Current();
    const auto palette = assets.LoadAs<Palette>("palettes/Red.asset.json");
    ASSERT_TRUE(palette);
    // The path is normalised before the lookup, so "palettes/./Red" finds the same object. The
    // single log entry that follows proves that the second load neither read nor notified it
    // again.
    EXPECT_EQ(assets.LoadAs<Palette>("palettes/./Red.asset.json"), palette);
    EXPECT_EQ(Events(), (std::vector<std::string>{"after load palette"}));
    ASSERT_EQ(palette->levels.size(), 1u);
    EXPECT_EQ(palette->levels[0].Name, "First");
    EXPECT_EQ(palette->levels[0].LevelTemplate, assets.LoadTemplate("resources/Cube.template.json"));
}

// A list asset names its templates without reading them: each is read when first built,
// then kept; a malformed one reports its file's error there, at every use, as an eager
// load of the same file does.
TEST_F(Templates, TemplatesAnAssetListsAreReadOnFirstUseWithTheirOwnErrors) {
    WriteAsset("resources/Good.template.json", R"({"objects":[{"id":1,"name":"Good"}]})");
    // "objects" is an object here instead of an array. Loading the list must still succeed, since
    // naming a template does not open its file.
    const auto bad = WriteAsset("resources/Bad.template.json", R"({"objects":{}})");
    WriteAsset("palettes/List.asset.json", R"({"type":"SerializeTest.Palette","fields":{"levels":[
        {"Name":"good","LevelTemplate":{"$asset":"resources/Good.template.json"}},
        {"Name":"bad","LevelTemplate":{"$asset":"resources/Bad.template.json"}}]}})");
    auto& assets = engine::AssetDatabase::Current();
    const auto palette = assets.LoadAs<Palette>("palettes/List.asset.json");
    ASSERT_TRUE(palette);
    ASSERT_EQ(palette->levels.size(), 2u);
    const auto good = palette->levels[0].LevelTemplate;
    const auto broken = palette->levels[1].LevelTemplate;
    // A Ref to an unread template is already non-empty, so testing it says nothing about whether
    // the file is well formed.
    ASSERT_TRUE(good && broken);
    EXPECT_FALSE(good->IsRead());
    EXPECT_FALSE(broken->IsRead());

    EXPECT_EQ(engine::Instantiate(good)->Name(), "Good copy");
    EXPECT_TRUE(good->IsRead());
    // With the file gone, the next instantiation can only succeed from what was read the first
    // time.
    std::filesystem::remove(root / "resources/Good.template.json");
    EXPECT_EQ(engine::Instantiate(good)->Name(), "Good copy") << "the plan read once is kept";
    // A cached asset is found before the file system is asked about its file.
    WriteAsset("palettes/Again.asset.json", R"({"type":"SerializeTest.Palette","fields":{"levels":[
        {"Name":"again","LevelTemplate":{"$asset":"resources/Good.template.json"}}]}})");
    const auto again = assets.LoadAs<Palette>("palettes/Again.asset.json");
    ASSERT_TRUE(again);
    // The new list receives the same template although its file no longer exists.
    EXPECT_EQ(again->levels.at(0).LevelTemplate, good);

    const std::string expected = bad.string() + ": /objects: expected an array of objects, found an empty object";
    // Instantiated twice on purpose: a failed read must not mark the template as read, or the
    // second use would go on without an error.
    EXPECT_EQ(FormatErrorOf([&] { engine::Instantiate(broken); }), expected);
    EXPECT_EQ(FormatErrorOf([&] { engine::Instantiate(broken); }), expected);
    EXPECT_EQ(FormatErrorOf([&] { assets.Load("resources/Bad.template.json"); }), expected);
    EXPECT_EQ(palette->levels[1].LevelTemplate, broken) << "the reference stays valid";
}

// One malformed asset file and the message it must cause. error holds only the part after the file
// path and ": ". PrintTo makes gtest show the row's name in place of the raw bytes of the struct.
struct BadAsset {
    const char* name;
    const char* text;
    const char* error;
    friend void PrintTo(const BadAsset& row, std::ostream* out) { *out << row.name; }
};

class AssetFileErrors : public FileTest, public ::testing::WithParamInterface<BadAsset> {};

TEST_P(AssetFileErrors, NameTheFileAndThePointer) {
    const auto file = WriteAsset("things/Bad.asset.json", GetParam().text);
    EXPECT_EQ(FormatErrorOf([] { engine::AssetDatabase::Current().Load("things/Bad.asset.json"); }),
              file.string() + ": " + GetParam().error);
}

// The pointer in each message goes as deep as the fault: a top-level member gives "/colour", while
// a wrong value in the first level gives "/fields/levels/0/LevelTemplate", with the list index
// counted from 0.
INSTANTIATE_TEST_SUITE_P(
    Table, AssetFileErrors,
    ::testing::Values(
        BadAsset{"UnknownType", R"({"type":"Nope"})",
                 "/type: expected the name of a registered asset type (an engine object that is not a scene object, a "
                 "component or a template), found \"Nope\""},
        BadAsset{"ComponentType", R"({"type":"SerializeTest.Probe"})",
                 "/type: expected the name of a registered asset type (an engine object that is not a scene object, a "
                 "component or a template), found \"SerializeTest.Probe\""},
        BadAsset{"UnknownMember", R"({"type":"SerializeTest.Palette","colour":[1,1,1,1]})",
                 "/colour: expected one of the members type, fields, found the unknown member \"colour\""},
        BadAsset{"UnknownField", R"({"type":"SerializeTest.Palette","fields":{"colour":[1,1,1,1]}})",
                 "/fields/colour: expected a persisted field of SerializeTest.Palette (color, levels), found the "
                 "unknown member \"colour\""},
        BadAsset{"BadLevel", R"({"type":"SerializeTest.Palette","fields":{"levels":[{"LevelTemplate":3}]}})",
                 "/fields/levels/0/LevelTemplate: expected a reference to Dropstep.ObjectTemplate: {\"$ref\": id}, "
                 "{\"$asset\": \"path\"} or null, found 3"}));

// The first file exists but has an unsupported name; the second has a supported name but does not
// exist. Neither has a place inside the text to blame, so "(document)" stands where the pointer
// would be.
TEST_F(FileTest, AssetPathsMustNameAKnownKindOfFile) {
    const auto file = WriteAsset("notes.json", "{}");
    EXPECT_EQ(
        FormatErrorOf([] { engine::AssetDatabase::Current().Load("notes.json"); }),
        file.string() +
            ": (document): expected a file named *.template.json, *.asset.json, *.txt or *.xml, found \"notes.json\"");
    EXPECT_EQ(FormatErrorOf([] { engine::AssetDatabase::Current().Load("none.asset.json"); }),
              (root / "none.asset.json").string() +
                  ": (document): expected a readable file, found No such file or directory");
}

}  // namespace
}  // namespace serialize_test
