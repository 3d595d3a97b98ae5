// Scene files: objects, hierarchy, fields and references; the order of the after-load
// notification and the creation hooks; errors that name the file and the pointer and
// leave the previous scene as it was.
#include <gtest/gtest.h>

#include "platform/core/Scenes.h"
#include "platform/serialize/AssetDatabase.h"
#include "tests/platform/serialize/FileTest.h"
#include "tests/platform/serialize/TestTypes.h"

namespace serialize_test {
namespace {

using engine::Ref;
using engine::SceneObject;

// Base of the scene tests, with the sample scene and the assets it names already on disk.
class SceneFiles : public FileTest {
protected:
    SceneFiles() { WriteSampleAssets(); }

    // Asked again on each call, because opening a scene changes which one is active and a kept
    // reference could point to the old one.
    engine::Scene& Active() { return engine->Scenes().ActiveScene(); }
};

// Checks the loaded objects one by one against the sample text, including references to objects
// that the file lists after the one that names them.
TEST_F(SceneFiles, LoadsObjectsHierarchyFieldsAndReferencesByName) {
    // The name stands for scenes/Main.scene.json under the assets root.
    engine::OpenScene("Main");

    ASSERT_EQ(Active().Name(), "Main");
    ASSERT_EQ(Active().Roots().size(), 2u);
    SceneObject& hub = *Active().Roots()[0];
    EXPECT_EQ(hub.Name(), "Hub");
    EXPECT_EQ(Active().Roots()[1]->Name(), "Other");
    EXPECT_EQ(Active().Roots()[1]->Transform().LocalScale(), (engine::Vector3{2, 2, 2}));
    ASSERT_EQ(hub.ChildCount(), 1u);
    SceneObject& child = *hub.Child(0);
    EXPECT_EQ(child.Name(), "Child");
    EXPECT_EQ(child.Layer(), 4);
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(child.Transform().LocalPosition(), (engine::Vector3{1, 2, 3.5f}));

    const auto probe = hub.Find<Probe>();
    const auto childProbe = child.Find<Probe>();
    // An ASSERT, because the checks below go through both references and would be meaningless if
    // either were empty.
    ASSERT_TRUE(probe && childProbe);
    EXPECT_FALSE(childProbe->Enabled());
    EXPECT_EQ(probe->m_count, 3);
    EXPECT_EQ(childProbe->m_count, 7);
    // Compares addresses: the field must lead to the very object in the hierarchy, not to an equal
    // copy of it.
    EXPECT_EQ(probe->m_target.get(), &child);
    EXPECT_EQ(probe->m_peer, childProbe);
    // The field is declared with the base type, so the cast shows that "$type" decided which class
    // was made.
    auto* circle = dynamic_cast<Circle*>(probe->m_shape.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->label, "inner");
    EXPECT_EQ(circle->radius, 2.5f);
    ASSERT_EQ(probe->m_calls.size(), 2u);
    EXPECT_EQ(probe->m_calls[0].target.get(), childProbe.get());
    EXPECT_EQ(probe->m_calls[0].method, "Go");
    EXPECT_EQ(probe->m_calls[1].target.get(), &child);
    ASSERT_TRUE(probe->m_spawn);
    EXPECT_EQ(probe->m_spawn->Name(), "Cube");
    ASSERT_TRUE(probe->m_palette);
    EXPECT_EQ(probe->m_palette->color, (engine::Color{1, 0, 0, 1}));
    ASSERT_EQ(probe->m_palette->levels.size(), 1u);
    // The palette and the scene name the same path, and both end up with the same template object.
    EXPECT_EQ(probe->m_palette->levels[0].LevelTemplate, probe->m_spawn);
}

// The notifications of the whole file come before the first creation hook: "after load Child"
// stands ahead of "created Hub". A hook may therefore look at other objects of the file and find
// their fields filled in. Within one component, the plain object it holds is notified first, so
// "shape inner" precedes "Hub count=3".
TEST_F(SceneFiles, TheAfterLoadNotificationComesAfterTheFieldsInnerObjectsFirstAndBeforeTheCreationHooks) {
    engine::OpenScene("Main");
    // The palette is loaded while the scene file is read; the inactive child is not awoken.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"after load palette", "after load shape inner", "after load Hub count=3",
                                        "after load Child count=7", "created Hub"}));
    // The hook of the inactive child was put off, not dropped: activating the object runs it.
    Active().Roots()[0]->Child(0)->Activate();
    EXPECT_EQ(Events().back(), "created Child");
}

// A scene file needs no registration to be opened by name; its presence under the assets root is
// enough, and a name without a file is reported as not loadable.
TEST_F(SceneFiles, SceneFilesAreSceneSourcesByName) {
    EXPECT_TRUE(engine->Scenes().CanLoad("Main"));
    EXPECT_FALSE(engine->Scenes().CanLoad("Missing"));
    auto operation = engine::OpenSceneInBackground("Main");
    // The background operation gets two frames to finish, after which the new scene must also be
    // the active one.
    StepFrames(2);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(engine::ActiveSceneName(), "Main");
}

// One row of the error table. name labels the row when a failure is printed, text is the whole
// scene file, and error leaves out the parts that depend on where the tests run.
struct BadScene {
    const char* name;
    const char* text;
    const char* error;  // after "<file>: "; "{root}" stands for the assets root
    friend void PrintTo(const BadScene& row, std::ostream* out) { *out << row.name; }
};

// SceneFiles already derives from the GoogleTest base class, so just the parameter interface is
// added; TestWithParam would bring in that base a second time.
class SceneFileErrors : public SceneFiles, public ::testing::WithParamInterface<BadScene> {};

// Puts the real assets root into an expected message, which a table built before the test starts
// cannot know. "{root}/palettes/None.asset.json" becomes the full path of that file.
std::string WithRoot(std::string text, const std::filesystem::path& root) {
    const std::string placeholder = "{root}";
    // Searches from the start after each replacement and ends when no placeholder is left, so the
    // root's own path must not contain "{root}".
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder))
        text.replace(at, placeholder.size(), root.string());
    return text;
}

// Opens a good scene, then a bad one, and checks the exact message as well as that nothing of the
// bad file remains: same scene, same roots, same number of live components and no events.
TEST_P(SceneFileErrors, NameTheFileThePointerAndWhatWasExpectedAndLeaveThePreviousSceneAlone) {
    WriteAsset("palettes/Broken.asset.json", R"({"type":"SerializeTest.Palette","fields":{"color":[1,2]}})");
    engine::OpenScene("Main");
    // Taken before the failing load, so the checks below are about the old object itself and not
    // about a rebuilt one with the same name.
    const auto hub = Active().FindRoot("Hub");
    // Components built for the bad file and left behind would raise this number.
    const std::size_t components = engine->LiveComponents().size();
    // Drops the events of opening Main, so whatever is in the list later comes from the bad file.
    Events().clear();
    const auto file = WriteAsset("scenes/Bad.scene.json", GetParam().text);

    const std::string error = FormatErrorOf([] { engine::OpenScene("Bad"); });

    EXPECT_EQ(error, file.string() + ": " + WithRoot(GetParam().error, root));
    EXPECT_EQ(Active().Name(), "Main");
    EXPECT_EQ(Active().Roots().size(), 2u);
    EXPECT_TRUE(hub);
    EXPECT_EQ(engine->LiveComponents().size(), components);
    EXPECT_TRUE(Events().empty());
    // Runs a frame so that work put off by the failed load, such as destroying the old scene,
    // would take effect before hub is checked again.
    StepFrames(1);
    EXPECT_TRUE(hub);
}

// One object with one probe whose fields are `fields`.
#define PROBE_SCENE(fields) \
    R"({"objects":[{"id":1,"name":"A","components":[{"id":2,"type":"SerializeTest.Probe","fields":)" fields R"(}]}]})"

// Ids outside the signed 64-bit range are refused, not wrapped: 18446744073709551615 is 2^64 - 1
// and would wrap to -1, so two rows contain an object with id -1 that a wrapped parent or
// reference would find. Unlike plain records, scene files reject unknown members, and a parent has
// to be listed earlier, while a reference may name any id of the file. "palettes/../../Main" is
// refused because its second ".." climbs above the root. In BadJson the text is 12 characters
// long, hence column 12.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneFileErrors,
    ::testing::Values(
        BadScene{"BadJson", R"({"objects":[)",
                 "(document): expected valid JSON, found a syntax error at line 1, column 12"},
        BadScene{"NotAnObject", R"([])",
                 "(document): expected an object with the member \"objects\", found an empty array"},
        BadScene{"UnknownTopMember", R"({"objects":[],"things":1})",
                 "/things: expected one of the members objects, found the unknown member \"things\""},
        BadScene{"UnknownComponentType", R"({"objects":[{"id":1,"components":[{"id":2,"type":"Nope"}]}]})",
                 "/objects/0/components/0/type: expected the name of a registered component type, found \"Nope\""},
        BadScene{"NotAComponentType", R"({"objects":[{"id":1,"components":[{"id":2,"type":"SerializeTest.Holder"}]}]})",
                 "/objects/0/components/0/type: expected the name of a registered component type, found "
                 "\"SerializeTest.Holder\", which is not a component that can be created"},
        BadScene{"UnknownField", PROBE_SCENE(R"({"m_count":1,"m_nope":1})"),
                 "/objects/0/components/0/fields/m_nope: expected a persisted field of SerializeTest.Probe (m_count, "
                 "m_target, m_peer, m_shape, m_calls, m_spawn, m_palette), found the unknown member \"m_nope\""},
        // Pointers escape "/" and "~" in member names.
        BadScene{"UnknownFieldNamedWithPointerSigns", PROBE_SCENE(R"({"m_count":1,"a/b~c":1})"),
                 "/objects/0/components/0/fields/a~1b~0c: expected a persisted field of SerializeTest.Probe (m_count, "
                 "m_target, m_peer, m_shape, m_calls, m_spawn, m_palette), found the unknown member \"a/b~c\""},
        BadScene{"FieldNotPersisted", PROBE_SCENE(R"({"counter":1})"),
                 "/objects/0/components/0/fields/counter: expected a persisted field of SerializeTest.Probe (m_count, "
                 "m_target, m_peer, m_shape, m_calls, m_spawn, m_palette), found the unknown member \"counter\""},
        BadScene{"WrongKind", PROBE_SCENE(R"({"m_count":"three"})"),
                 "/objects/0/components/0/fields/m_count: expected a whole number from -2147483648 to 2147483647 "
                 "(int32), found \"three\""},
        BadScene{"WrongKindInAPlainObject", PROBE_SCENE(R"({"m_shape":{"label":[]}})"),
                 "/objects/0/components/0/fields/m_shape/label: expected a string (string), found an empty array"},
        BadScene{"DanglingReference", PROBE_SCENE(R"({"m_target":{"$ref":9}})"),
                 "/objects/0/components/0/fields/m_target/$ref: expected the id of an object or component of this "
                 "file, found 9"},
        BadScene{"ReferenceOfTheWrongType", PROBE_SCENE(R"({"m_peer":{"$ref":1}})"),
                 "/objects/0/components/0/fields/m_peer/$ref: expected a reference to SerializeTest.Probe, found id 1, "
                 "a Dropstep.SceneObject"},
        BadScene{"DanglingReferenceInAListOfRecords",
                 PROBE_SCENE(R"({"m_calls":[{"method":"Go"},{"target":{"$ref":8}}]})"),
                 "/objects/0/components/0/fields/m_calls/1/target/$ref: expected the id of an object or component of "
                 "this file, found 8"},
        BadScene{
            "NotAReference", PROBE_SCENE(R"({"m_target":"Hub"})"),
            "/objects/0/components/0/fields/m_target: expected a reference to Dropstep.SceneObject: {\"$ref\": id}, "
            "{\"$asset\": \"path\"} or null, found \"Hub\""},
        BadScene{
            "MissingAsset", PROBE_SCENE(R"({"m_palette":{"$asset":"palettes/None.asset.json"}})"),
            "/objects/0/components/0/fields/m_palette/$asset: expected the path of an existing asset file under "
            "the assets root, found \"palettes/None.asset.json\" (there is no file {root}/palettes/None.asset.json)"},
        BadScene{"AssetOfTheWrongType", PROBE_SCENE(R"({"m_palette":{"$asset":"resources/Cube.template.json"}})"),
                 "/objects/0/components/0/fields/m_palette/$asset: expected an asset of type SerializeTest.Palette, "
                 "found \"resources/Cube.template.json\", a Dropstep.ObjectTemplate"},
        BadScene{"DuplicateId", R"({"objects":[{"id":1},{"id":1}]})",
                 "/objects/1/id: expected an id not used before in this file, found 1"},
        BadScene{
            "MissingId", R"({"objects":[{"name":"A"}]})",
            "/objects/0: expected the member \"id\" (a whole number unique in the file), found an object without it"},
        BadScene{"ParentListedLater", R"({"objects":[{"id":1,"parent":2},{"id":2}]})",
                 "/objects/0/parent: expected null or the id of a scene object listed before this one, found 2"},
        BadScene{"ParentIsAComponent",
                 R"({"objects":[{"id":1,"components":[{"id":2,"type":"Probe"}]},{"id":3,"parent":2}]})",
                 "/objects/1/parent: expected null or the id of a scene object listed before this one, found 2"},
        BadScene{"UnknownObjectMember", R"({"objects":[{"id":1,"colour":1}]})",
                 "/objects/0/colour: expected one of the members id, name, active, layer, parent, transform, "
                 "components, found the unknown member \"colour\""},
        BadScene{"BadTransform", R"({"objects":[{"id":1,"transform":{"position":[1,2]}}]})",
                 "/objects/0/transform/position: expected an array of numbers [x, y, z] (Dropstep.Vector3), found an "
                 "array of 2 items"},
        // Placements that are not finite would spread to every world placement below them.
        BadScene{"NaNPosition", R"({"objects":[{"id":1,"transform":{"position":[0,"NaN",0]}}]})",
                 "/objects/0/transform/position: expected an array of finite numbers (Dropstep.Vector3), found "
                 "[0,\"NaN\",0]"},
        BadScene{"InfiniteScale", R"({"objects":[{"id":1,"transform":{"scale":[1,1,"-Infinity"]}}]})",
                 "/objects/0/transform/scale: expected an array of finite numbers (Dropstep.Vector3), found "
                 "[1,1,\"-Infinity\"]"},
        BadScene{"NaNRotation", R"({"objects":[{"id":1,"transform":{"rotation":["NaN",0,0,1]}}]})",
                 "/objects/0/transform/rotation: expected an array of finite numbers (Dropstep.Quaternion), found "
                 "[\"NaN\",0,0,1]"},
        BadScene{"PositionBeyondTheFloats", R"({"objects":[{"id":1,"transform":{"position":[0,0,1e39]}}]})",
                 "/objects/0/transform/position/2: expected a number that is 0 or of a magnitude from 1.4e-45 to "
                 "3.4028235e+38 (float32), found 1e+39"},
        // Ids that do not fit 64 bits would wrap onto other ids.
        BadScene{"IdBeyond64Bits", R"({"objects":[{"id":18446744073709551615}]})",
                 "/objects/0/id: expected a whole number from -9223372036854775808 to 9223372036854775807, unique in "
                 "the file, found 18446744073709551615"},
        BadScene{"ParentBeyond64Bits", R"({"objects":[{"id":-1},{"id":2,"parent":18446744073709551615}]})",
                 "/objects/1/parent: expected null or the id of a scene object listed before this one, found "
                 "18446744073709551615"},
        BadScene{"ReferenceBeyond64Bits",
                 R"({"objects":[{"id":-1,"components":[{"id":2,"type":"Probe","fields":)"
                 R"({"m_target":{"$ref":18446744073709551615}}}]}]})",
                 "/objects/0/components/0/fields/m_target/$ref: expected the id of an object or component of this "
                 "file, found 18446744073709551615"},
        BadScene{"NumberBeyondADouble", PROBE_SCENE(R"({"m_count":1e400})"),
                 "/objects/0/components/0/fields/m_count: expected a number a double can hold (0 or a magnitude from "
                 "4.9e-324 to 1.7976931348623157e+308), found 1e400"},
        BadScene{"MemberNamedTwice", R"({"objects":[{"id":1,"name":"A","name":"B"}]})",
                 "/objects/0/name: expected member names that are unique in their object, found \"name\" a second "
                 "time"},
        BadScene{"IdNamedTwice", R"({"objects":[{"id":1,"name":"A"},{"id":2,"id":1}]})",
                 "/objects/1/id: expected member names that are unique in their object, found \"id\" a second time"},
        // Asset paths stay under the assets root.
        BadScene{"AbsoluteAssetPath", PROBE_SCENE(R"({"m_palette":{"$asset":"/etc/hostname"}})"),
                 "/objects/0/components/0/fields/m_palette/$asset: expected the path of an existing asset file under "
                 "the assets root, found \"/etc/hostname\" (an absolute path; asset paths are relative to {root})"},
        BadScene{"AssetPathLeavingTheRoot",
                 PROBE_SCENE(R"({"m_palette":{"$asset":"palettes/../../Main/palettes/Red.asset.json"}})"),
                 "/objects/0/components/0/fields/m_palette/$asset: expected the path of an existing asset file under "
                 "the assets root, found \"palettes/../../Main/palettes/Red.asset.json\" (a path that leads out of "
                 "the assets root)"}));

#undef PROBE_SCENE

// The fault lies in a file that the scene merely refers to, so the message must name the palette
// file and a pointer inside it, not the scene and its "$asset" member.
TEST_F(SceneFiles, AMalformedAssetFileIsNamedInTheError) {
    engine::OpenScene("Main");
    // Its color has two numbers where four are needed; the path is kept for the expected message.
    const auto broken =
        WriteAsset("palettes/Broken.asset.json", R"({"type":"SerializeTest.Palette","fields":{"color":[1,2]}})");
    WriteAsset(
        "scenes/Bad.scene.json",
        R"({"objects":[{"id":1,"components":[{"id":2,"type":"Probe","fields":{"m_palette":{"$asset":"palettes/Broken.asset.json"}}}]}]})");
    EXPECT_EQ(FormatErrorOf([] { engine::OpenScene("Bad"); }),
              broken.string() +
                  ": /fields/color: expected an array of numbers [r, g, b, a] (Dropstep.Color), found an "
                  "array of 2 items");
    EXPECT_EQ(Active().Name(), "Main");
    // The failed asset is not kept: fixed, it loads.
    WriteAsset("palettes/Broken.asset.json", R"({"type":"SerializeTest.Palette","fields":{"color":[1,2,3,4]}})");
    // The scene file itself is unchanged since the failure, so this success comes from reading the
    // palette again.
    engine::OpenScene("Bad");
    EXPECT_EQ(Active().Name(), "Bad");
}

// The first two probes are fine and the third has true for a number. No probe may be notified or
// created before the whole file has proved good, so the good ones must leave no event either.
TEST_F(SceneFiles, AFailureAfterManyGoodObjectsRunsNoHookOfThem) {
    engine::OpenScene("Main");
    Events().clear();
    WriteAsset(
        "scenes/Late.scene.json",
        R"({"objects":[{"id":1,"components":[{"id":2,"type":"Probe"}]},{"id":3,"components":[{"id":4,"type":"Probe"},)"
        R"({"id":5,"type":"Probe","fields":{"m_count":true}}]}]})");
    EXPECT_THROW(engine::OpenScene("Late"), engine::FormatError);
    // A hook that was merely queued would run in this frame and show up in the list.
    StepFrames(1);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Active().Name(), "Main");
}

// The failure comes from a component's constructor and not from the text, so no FormatError is
// thrown: the constructor's own exception reaches the caller. The file must be discarded just as
// completely, including the probe listed before the failing component.
TEST_F(SceneFiles, AComponentThatFailsToConstructDiscardsTheWholeFileWithoutHooks) {
    engine::OpenScene("Main");
    Events().clear();
    WriteAsset("scenes/Fragile.scene.json", R"({"objects":[{"id":1,"components":[{"id":2,"type":"Probe"}]},)"
                                            R"({"id":3,"parent":1,"components":[{"id":4,"type":"Fragile"}]}]})");
    // A switch shared by the whole program. The scene text is valid, so without it the file would
    // load.
    Fragile::Failing() = true;
    EXPECT_THROW(engine::OpenScene("Fragile"), std::runtime_error);
    // Switched off right after the attempt, so later tests can create the component. EXPECT_THROW
    // records a failure and goes on, so this line is reached even if the expectation fails.
    Fragile::Failing() = false;
    StepFrames(1);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Active().Name(), "Main");
    // The two are the probes of Hub and Child in Main; one left over from the discarded file would
    // make three.
    EXPECT_EQ(engine->LiveComponents().size(), 2u);
}

}  // namespace
}  // namespace serialize_test
