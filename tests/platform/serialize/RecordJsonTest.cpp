// JSON records: every field kind, defaults for missing members, plain objects, and errors
// (numbers beyond their field's range, members named twice, nesting too deep).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Errors.h"
#include "platform/serialize/Json.h"
#include "platform/serialize/NodeCapture.h"
#include "platform/serialize/Records.h"
#include "tests/platform/serialize/FileTest.h"
#include "tests/platform/serialize/TestTypes.h"

namespace serialize_test {
namespace {

using engine::serialize::FromJson;
using engine::serialize::ToJson;

// Values are picked so that a lossy path shows: the quotes in `s` need escaping, and `scratch`
// gets a value that must not turn up in the text.
AllKinds Sample() {
    AllKinds v;
    v.flag = true;
    v.i32 = -3;
    // Needs more than 32 bits (an unsigned 32-bit integer ends at 4294967295), so a detour through
    // a narrower integer would change it.
    v.i64 = 9000000000;
    // Widened to a double this is 0.10000000149..., yet the text must say 0.1: a float is written
    // with the digits a float needs, not those of its double.
    v.f = 0.1f;
    v.d = 2.5;
    v.c = 'z';
    v.s = "hi \"there\"";
    v.v2 = {1, 2};
    v.v3 = {1, 2, 3.5f};
    v.v4 = {1, 2, 3, 4};
    v.q = {0, 0.5f, 0, 1};
    v.color = {1, 0.5f, 0, 1};
    v.rect = {0, 0, 10, 20};
    v.fruit = Fruit::pear;
    v.inner = {4, "y"};
    v.numbers = {1, 2};
    v.inners = {{5, "x"}};
    v.names = {"a", "b"};
    v.scratch = 99;
    return v;
}

TEST(RecordJson, WritesPersistedFieldsInDeclarationOrderWithNoBlanks) {
    // The whole text is compared, so a reordered field, an added blank or a leaked `scratch` fails
    // here. A new persisted field in the record has to be added to this text at its place.
    EXPECT_EQ(ToJson(Sample()),
              R"({"flag":true,"i32":-3,"i64":9000000000,"f":0.1,"d":2.5,"c":"z","s":"hi \"there\"","v2":[1,2],)"
              R"("v3":[1,2,3.5],"v4":[1,2,3,4],"q":[0,0.5,0,1],"color":[1,0.5,0,1],"rect":[0,0,10,20],)"
              R"("fruit":"pear","inner":{"a":4,"text":"y"},"numbers":[1,2],"inners":[{"a":5,"text":"x"}],)"
              R"("names":["a","b"]})");
}

TEST(RecordJson, ReadsBackWhatItWrote) {
    AllKinds expected = Sample();
    // Reading fills a fresh record, so the 99 set by Sample() cannot come back. Taking the default
    // from AllKinds{} keeps the test valid if that default changes.
    expected.scratch = AllKinds{}.scratch;  // not persisted
    EXPECT_EQ(FromJson<AllKinds>(ToJson(Sample())), expected);
}

TEST(RecordJson, MembersMissingFromTheTextKeepTheirDefaults) {
    const auto v = FromJson<AllKinds>(R"({"i32":4,"inner":{"text":"q"},"inners":[{"a":8}]})");
    AllKinds expected;
    expected.i32 = 4;
    expected.inner.text = "q";
    // The text names only `a` for this item; its "x" is the default of the item's own type.
    // Defaults thus apply inside nested objects and new array items as well as at the top level.
    expected.inners = {{8, "x"}};
    EXPECT_EQ(v, expected);
}

TEST(RecordJson, IgnoresUnknownMembersAndAcceptsEnumNumbersAndWholeFloats) {
    // A float spelling of a whole number (3.0) suits an integer field, while 1.5 is refused in the
    // error table below. A null for a string reads as the empty string, and an unknown member is
    // skipped with everything inside it.
    const auto v = FromJson<AllKinds>(R"({"extra":{"deep":[1]},"fruit":5,"i32":3.0,"f":2,"s":null})");
    EXPECT_EQ(v.fruit, Fruit::pear);
    EXPECT_EQ(v.i32, 3);
    EXPECT_EQ(v.f, 2.0f);
    EXPECT_EQ(v.s, "");
}

TEST(RecordJson, EnumValuesWithoutAMemberAndNonFiniteFloatsRoundTrip) {
    AllKinds v;
    v.fruit = static_cast<Fruit>(3);
    v.f = std::numeric_limits<float>::quiet_NaN();
    v.d = -std::numeric_limits<double>::infinity();
    const std::string text = ToJson(v);
    // JSON has no literal for NaN or the infinities, so they travel as strings in a number's
    // place.
    EXPECT_NE(text.find(R"("f":"NaN","d":"-Infinity")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("fruit":3)"), std::string::npos) << text;
    const auto back = FromJson<AllKinds>(text);
    // NaN is unequal even to itself, so comparing the whole records would fail; the fields are
    // checked one by one instead.
    EXPECT_TRUE(std::isnan(back.f));
    EXPECT_EQ(back.d, v.d);
    EXPECT_EQ(back.fruit, v.fruit);
}

// These macros are string literals that join their neighbours at compile time, so a row can add
// its own ", found ..." ending. They are undefined again after the last test that needs them.
#define FRUIT_EXPECTED                                                                                     \
    "/fruit: expected a member name of SerializeTest.Fruit (apple, pear) or its number, from -2147483648 " \
    "to 2147483647"
// This range applies to numbers in any field, before the field's own type is considered: 1e-400
// for the int32 at /inners/1/a is refused with this text, not with the int32 one.
#define DOUBLE_RANGE "a number a double can hold (0 or a magnitude from 4.9e-324 to 1.7976931348623157e+308)"
// Rows append " (float32)" themselves. 1e39 shows the difference from the range above: a double
// holds it, a float does not.
#define FLOAT_RANGE "a number that is 0 or of a magnitude from 1.4e-45 to 3.4028235e+38"

// `error` leaves out the "config.json: " prefix, which the test adds to each row.
struct BadRecordText {
    const char* text;
    const char* error;
    // GoogleTest finds this by argument-dependent lookup and shows the JSON text of a failing row
    // instead of the bytes of two pointers.
    friend void PrintTo(const BadRecordText& row, std::ostream* out) { *out << row.text; }
};

class RecordJsonErrors : public ::testing::TestWithParam<BadRecordText> {};

TEST_P(RecordJsonErrors, NameTheSourceThePointerAndWhatWasExpectedAndLeaveTheTargetAlone) {
    AllKinds target;
    // One marker at the top level and one in a nested object reveal a partial write. In the row
    // {"i32":5,"s":3} the first member is valid and the second fails; `i32` must still be 42, so
    // nothing may reach the target before the whole text has been read.
    target.i32 = 42;
    target.inner.a = 42;
    const AllKinds before = target;
    const std::string error = FormatErrorOf([&] { FromJson(GetParam().text, target, "config.json"); });
    EXPECT_EQ(error, std::string("config.json: ") + GetParam().error);
    EXPECT_EQ(target, before);
}

// Some rows sit just past a limit: 9223372036854775808 is 2^63, one more than an int64 holds, and
// 4294967297 is 2^32 + 1, which cut to 32 bits would pass as 1. The syntax error is at column 5
// because the second line, a blank and "s": with its quotes, ends there. The row with x0 to x16
// puts 17 members before the repeated name, so duplicates must be noticed in larger objects too.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordJsonErrors,
    ::testing::Values(
        BadRecordText{"{\"i32\":5,\n \"s\":",
                      "(document): expected valid JSON, found a syntax error at line 2, column 5"},
        BadRecordText{R"([1])",
                      "(document): expected an object of SerializeTest.AllKinds fields, found an array of 1 item"},
        BadRecordText{R"({"i32":5,"s":3})", "/s: expected a string (string), found 3"},
        BadRecordText{R"({"i32":"5"})",
                      "/i32: expected a whole number from -2147483648 to 2147483647 (int32), found \"5\""},
        BadRecordText{R"({"i32":1.5})",
                      "/i32: expected a whole number from -2147483648 to 2147483647 (int32), found 1.5"},
        BadRecordText{R"({"i32":3000000000})",
                      "/i32: expected a whole number from -2147483648 to 2147483647 (int32), found 3000000000"},
        BadRecordText{R"({"flag":1})", "/flag: expected true or false (bool), found 1"},
        BadRecordText{R"({"c":"ab"})", "/c: expected a one-character string (char), found \"ab\""},
        BadRecordText{R"({"inner":{"a":true}})",
                      "/inner/a: expected a whole number from -2147483648 to 2147483647 (int32), found true"},
        BadRecordText{R"({"inners":[{"a":1},{"a":"no"}]})",
                      "/inners/1/a: expected a whole number from -2147483648 to 2147483647 (int32), found \"no\""},
        BadRecordText{R"({"numbers":{"a":1}})", "/numbers: expected an array of int32, found an object"},
        BadRecordText{R"({"fruit":"banana"})", FRUIT_EXPECTED ", found \"banana\""},
        BadRecordText{R"({"v3":[1,2]})",
                      "/v3: expected an array of numbers [x, y, z] (Dropstep.Vector3), found an array of 2 items"},
        BadRecordText{R"({"color":[1,2,"3",4]})",
                      "/color: expected an array of numbers [r, g, b, a] (Dropstep.Color), found an array of 4 items"},
        // Numbers beyond what their field holds: each would read as some other value.
        BadRecordText{R"({"d":1e400})", "/d: expected " DOUBLE_RANGE ", found 1e400"},
        BadRecordText{R"({"d":-1e400})", "/d: expected " DOUBLE_RANGE ", found -1e400"},
        BadRecordText{R"({"inners":[{"a":1},{"a":1e-400}]})", "/inners/1/a: expected " DOUBLE_RANGE ", found 1e-400"},
        BadRecordText{R"({"i64":9223372036854775808.0})",
                      "/i64: expected a whole number from -9223372036854775808 to 9223372036854775807 (int64), found "
                      "9.223372036854776e+18"},
        BadRecordText{R"({"i64":9223372036854775808})",
                      "/i64: expected a whole number from -9223372036854775808 to 9223372036854775807 (int64), found "
                      "9223372036854775808"},
        BadRecordText{R"({"fruit":9223372036854775808.0})", FRUIT_EXPECTED ", found 9.223372036854776e+18"},
        BadRecordText{R"({"fruit":4294967297})", FRUIT_EXPECTED ", found 4294967297"},
        BadRecordText{R"({"fruit":-2147483649})", FRUIT_EXPECTED ", found -2147483649"},
        BadRecordText{R"({"f":1e39})", "/f: expected " FLOAT_RANGE " (float32), found 1e+39"},
        BadRecordText{R"({"f":-1e-300})", "/f: expected " FLOAT_RANGE " (float32), found -1e-300"},
        BadRecordText{R"({"v3":[0,1e39,0]})", "/v3/1: expected " FLOAT_RANGE " (float32), found 1e+39"},
        BadRecordText{R"({"color":[0,0,0,-1e-50]})", "/color/3: expected " FLOAT_RANGE " (float32), found -1e-50"},
        // A member named twice would otherwise let the last one win unseen.
        BadRecordText{R"({"i32":5,"s":"a","i32":6})",
                      "/i32: expected member names that are unique in their object, found \"i32\" a second time"},
        BadRecordText{
            R"({"x0":0,"x1":0,"x2":0,"x3":0,"x4":0,"x5":0,"x6":0,"x7":0,"x8":0,"x9":0,"x10":0,"x11":0,"x12":0,"x13":0,"x14":0,"x15":0,"x16":0,"i32":1,"i32":2})",
            "/i32: expected member names that are unique in their object, found \"i32\" a second time"},
        BadRecordText{R"({"inners":[{"a":1,"a":2}]})",
                      "/inners/0/a: expected member names that are unique in their object, found \"a\" a second "
                      "time"}));

TEST(RecordJson, NumbersAtTheEdgesOfTheirRangesAreRead) {
    // The accepted side of the limits in the table above. 1.4e-45 is only a rounded spelling of
    // the smallest float, about 1.4013e-45, and must round to it rather than to zero or an error.
    const auto v = FromJson<AllKinds>(
        R"({"i32":-2147483648,"i64":-9223372036854775808,"f":3.4028235e+38,"d":1.7976931348623157e308,)"
        R"("v2":[1.4e-45,-3.4028235e+38],"fruit":2147483647})");
    EXPECT_EQ(v.i32, std::numeric_limits<std::int32_t>::lowest());
    EXPECT_EQ(v.i64, std::numeric_limits<std::int64_t>::lowest());
    EXPECT_EQ(v.f, std::numeric_limits<float>::max());
    EXPECT_EQ(v.d, std::numeric_limits<double>::max());
    EXPECT_EQ(v.v2, (engine::Vector2{std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::max()}));
    EXPECT_EQ(static_cast<std::int64_t>(v.fruit), 2147483647);
    EXPECT_EQ(FromJson<AllKinds>(ToJson(v)), v);
}

TEST(RecordJson, TextsNestedBeyondTheLimitAreRefusedWhereTheyGoTooDeep) {
    std::string deep;
    // 10000 levels is far past the limit, so the refusal has to come while descending, not after a
    // full tree has been built.
    for (int i = 0; i < 10000; ++i) deep += R"({"next":)";
    deep += "null";
    for (int i = 0; i < 10000; ++i) deep += "}";
    Link link;
    const std::string error = FormatErrorOf([&] { FromJson(deep, link); });
    std::string pointer;
    // The outermost object is level 1 and has the empty pointer, so 256 steps of "/next" name the
    // object at level 257, the first one too deep. The message below spells out 256, so a change
    // of the constant must be made there as well.
    for (std::size_t i = 0; i < engine::serialize::kDeepestNesting; ++i) pointer += "/next";
    EXPECT_EQ(error, pointer + ": expected arrays and objects nested at most 256 levels deep, found one nested deeper");
    EXPECT_EQ(link.next, nullptr);
}

// An object grows member by member while its earlier members already hold whole subtrees:
// each growth must keep every member, in order, with all it holds.
TEST(RecordJson, AWideObjectOfNestedMembersReadsWholeAndInOrder) {
    // Starts as {"m0":{"list":[0,{"name":"n0"}]},"m1":... and has no blanks, because dump() writes
    // none and the texts are compared character by character. With 40 members, sorting by name
    // would also show, as "m10" would come before "m2".
    std::string text = "{";
    for (int i = 0; i < 40; ++i) {
        const std::string n = std::to_string(i);
        if (i) text += ',';
        text.append("\"m").append(n).append("\":{\"list\":[").append(n);
        text.append(",{\"name\":\"n").append(n).append("\"}]}");
    }
    text += "}";
    const engine::serialize::Json document = engine::serialize::ParseJson(text, "wide.json");
    EXPECT_EQ(document.dump(), text);
}

TEST(RecordJson, PlainObjectsNestedAsDeepAsFilesAllowRoundTripAndDeeperOnesAreNotWritten) {
    // Builds from the tail: each new link points at the previous head, so chain(1) is a single
    // link with a null `next` and chain(n) holds n links.
    auto chain = [](std::size_t length) {
        auto head = std::make_shared<Link>();
        for (std::size_t i = 1; i < length; ++i) {
            auto link = std::make_shared<Link>();
            link->next = head;
            head = link;
        }
        return head;
    };
    const auto deepest = chain(engine::serialize::NodeCapture::kDeepestValue);
    Link back;
    FromJson(ToJson(*deepest), back);
    // Starts at 1 because `back` is itself a link; the loop adds one for each link after it.
    std::size_t length = 1;
    for (const Link* at = &back; at->next; at = at->next.get()) ++length;
    EXPECT_EQ(length, engine::serialize::NodeCapture::kDeepestValue);

    const auto tooDeep = chain(1000);
    // Writing fails with an error of its own instead of producing a text that nests too deep to be
    // read back.
    EXPECT_THROW(ToJson(*tooDeep), engine::InvalidOperationError);
}

#undef FRUIT_EXPECTED
#undef DOUBLE_RANGE
#undef FLOAT_RANGE

TEST(RecordJson, ErrorsOfATextWithoutSourceStartAtThePointer) {
    AllKinds target;
    // Without a source name the message has no "config.json: " in front, and no separator is left
    // behind.
    EXPECT_EQ(FormatErrorOf([&] { FromJson(R"({"inner":[]})", target); }),
              "/inner: expected an object (SerializeTest.Inner), found an empty array");
}

TEST(RecordJson, PlainObjectsNameTheirRuntimeTypeWhenItDiffersFromTheDeclaredOne) {
    Holder holder;
    auto circle = std::make_shared<Circle>();
    circle->label = "c";
    circle->radius = 2;
    holder.shape = circle;
    auto plain = std::make_shared<Shape>();
    plain->label = "s";
    holder.shapes = {plain, nullptr};
    // `$type` comes first and only for the circle, since the plain Shape already matches the
    // declared type. The null keeps its place in the array, so the items' indexes survive.
    const std::string text = ToJson(holder);
    EXPECT_EQ(text,
              R"({"shape":{"$type":"SerializeTest.Circle","label":"c","radius":2},"shapes":[{"label":"s"},null]})");

    Holder back;
    // The event list outlives a single load, so it is emptied here to leave just the events of the
    // next call. The null item adds none.
    Events().clear();
    FromJson(text, back);
    // An object created as the declared Shape, ignoring `$type`, would make this cast null.
    auto* backCircle = dynamic_cast<Circle*>(back.shape.get());
    ASSERT_NE(backCircle, nullptr);
    EXPECT_EQ(backCircle->radius, 2);
    ASSERT_EQ(back.shapes.size(), 2u);
    EXPECT_EQ(back.shapes[0]->label, "s");
    EXPECT_EQ(back.shapes[1], nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"after load shape c", "after load shape s"}));
}

TEST(RecordJson, ReadsTheRuntimeTypeBySimpleNameAndRefusesOneThatDoesNotFit) {
    Holder holder;
    // The short name is enough for reading, although writing uses the full "SerializeTest.Circle".
    FromJson(R"({"shape":{"$type":"Circle","radius":3}})", holder);
    ASSERT_NE(dynamic_cast<Circle*>(holder.shape.get()), nullptr);
    EXPECT_EQ(FormatErrorOf([&] { FromJson(R"({"shape":{"$type":"Holder"}})", holder); }),
              "/shape/$type: expected the name of a plain type that is a SerializeTest.Shape, found \"Holder\"");
    // The refused read leaves the circle of the first read in place.
    EXPECT_NE(dynamic_cast<Circle*>(holder.shape.get()), nullptr);
}

TEST(RecordJson, AReferenceByIdNeedsAFile) {
    Call call;
    EXPECT_EQ(FormatErrorOf([&] { FromJson(R"({"target":{"$ref":1},"method":"Go"})", call); }),
              "/target/$ref: expected an asset reference or null (ids name objects only inside scene and template "
              "files), found 1");
    // "Go" was a valid value, but the failed read applied none of it. A null target is written out
    // as null, not omitted.
    EXPECT_EQ(ToJson(call), R"({"target":null,"method":""})");
}

}  // namespace
}  // namespace serialize_test
