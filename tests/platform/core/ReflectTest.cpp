/*
 * Checks that registered types can be found, read, written and called at run time through Value
 * rather than through their C++ members. The types declared here are registered under names of
 * their own, and the tests work on the type objects this yields, with an untyped pointer to the
 * engine::Object base as the instance. The failures tested come back as false, null or an error
 * rather than as exceptions. Other tests fix how Values compare, convert, hold scene objects and
 * reuse storage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/reflect/Conversion.h"
#include "platform/reflect/Registration.h"
#include "tests/support/EngineFixture.h"

using engine::reflect::TypeOf;
using engine::reflect::Value;
using engine::reflect::ValueKind;

namespace reflect_tests {

enum class Shade { Light = 1, Dark = 2 };
DROPSTEP_DECLARE_TYPE(Shade);
DROPSTEP_REFLECT_ENUM(Shade, "Tests.Shade", {{"Light", Shade::Light}, {"Dark", Shade::Dark}});

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};
DROPSTEP_DECLARE_TYPE(Point);
DROPSTEP_REFLECT_RECORD(Point, "Tests.Point") { type.Field<&Point::x>("x").Field<&Point::y>("y"); }

class Model : public engine::Object {
    DROPSTEP_OBJECT(Model)
public:
    int count = 1;
    // Not registered as a field, so no lookup should reach it; its 99 differs from count's 1 and
    // would give a wrong hit away.
    int Count = 99;  // a property of the same name in other letter case below
    std::string title = "t";
    float ratio = 0.5f;
    Shade shade = Shade::Light;
    Point point;
    std::vector<int> numbers;
    std::shared_ptr<Model> next;

    int Doubled() const { return count * 2; }
    void SetWriteOnly(int v) { count = v; }
    int Add(int a, int b) { return a + b; }
    void Fail() { throw std::runtime_error("failed inside"); }
};

DROPSTEP_REFLECT_CLASS(Model, "Tests.Model", engine::Object) {
    // Fields and properties are searched apart, so "COUNT" finds the field count in one lookup and
    // the property COUNT in the other. That property reads through Doubled, as "Doubled" does, so
    // the two names share one getter.
    type.Field<&Model::count>("count")
        .Field<&Model::title>("title")
        .Field<&Model::ratio>("ratio")
        .Field<&Model::shade>("shade")
        .Field<&Model::point>("point")
        .Field<&Model::numbers>("numbers")
        .Field<&Model::next>("next")
        .Property<&Model::Doubled>("Doubled")
        .WriteOnlyProperty<&Model::SetWriteOnly>("WriteOnly")
        .Property<&Model::Doubled>("COUNT")
        .Method<&Model::Add>("Add")
        .Method<&Model::Fail>("Fail");
}

class Derived : public Model {
    DROPSTEP_OBJECT(Derived)
};
// Registers nothing of its own, so whatever a lookup by name finds on Derived has come from Model.
DROPSTEP_REFLECT_CLASS(Derived, "Tests.Derived", Model) {}

namespace {

TEST(ReflectTest, TypesAreFoundByFullAndSimpleName) {
    using engine::reflect::TypeRegistry;
    EXPECT_EQ(TypeRegistry::FindByFullName("Tests.Model"), &Model::StaticType());
    EXPECT_EQ(TypeRegistry::Find("Model"), &Model::StaticType());
    EXPECT_EQ(Model::StaticType().Name(), "Model");
    EXPECT_EQ(TypeOf<std::vector<int>>().FullName(), "list<int32>");
    EXPECT_TRUE(TypeOf<std::vector<int>>().IsGenericList());
    EXPECT_TRUE(Model::StaticType().IsAssignableFrom(Derived::StaticType()));
    EXPECT_FALSE(Derived::StaticType().IsAssignableFrom(Model::StaticType()));
    auto created = Derived::StaticType().Create();
    EXPECT_TRUE(Model::StaticType().IsInstance(created.get()));
}

TEST(ReflectTest, FieldsAndPropertiesReadAndWriteThroughValues) {
    auto model = std::make_shared<Derived>();
    const auto& type = model->GetType();
    // Converted to the engine::Object base before the type is dropped: a void pointer can't be
    // adjusted afterwards, so the address must already be the one the accessors expect.
    void* self = static_cast<engine::Object*>(model.get());
    ASSERT_NE(type.FindField("count"), nullptr);  // inherited
    EXPECT_EQ(type.FindField("count")->Get(self), Value(1));
    EXPECT_TRUE(type.FindField("title")->Set(self, Value("changed")));
    EXPECT_EQ(model->title, "changed");
    EXPECT_FALSE(type.FindField("count")->Set(self, Value("text")));  // no conversion here
    EXPECT_EQ(type.FindProperty("Doubled")->Get(self), Value(2));
    EXPECT_FALSE(type.FindProperty("Doubled")->CanWrite());
    EXPECT_FALSE(type.FindProperty("WriteOnly")->CanRead());
    EXPECT_TRUE(type.FindProperty("WriteOnly")->Set(self, Value(7)));
    EXPECT_EQ(model->count, 7);
    EXPECT_EQ(type.FindField("shade")->Get(self).ToString(), "Light");
    // The expected Point sits in a box of its own, so the match shows that records with an
    // equality compare by contents, here 0 and 0.
    EXPECT_EQ(type.FindField("point")->Get(self),
              Value(engine::reflect::RecordValue{&TypeOf<Point>(), std::make_shared<Point>()}));
}

TEST(ReflectTest, CaseInsensitiveLookupsFollowDeclarationOrder) {
    const auto& type = Model::StaticType();
    EXPECT_EQ(type.FindPublicFieldIgnoreCase("COUNT")->name, "count");
    EXPECT_EQ(type.FindPropertyIgnoreCase("count")->name, "COUNT");
    EXPECT_EQ(type.FindPublicFieldIgnoreCase("missing"), nullptr);
}

TEST(ReflectTest, MethodsAreInvokedWithValuesAndReportErrorsAsValues) {
    auto model = std::make_shared<Model>();
    void* self = static_cast<engine::Object*>(model.get());
    const auto* add = Model::StaticType().FindMethod("Add", 2);
    ASSERT_NE(add, nullptr);
    const Value args[] = {Value(2), Value(3)};
    EXPECT_EQ(add->Invoke(self, args).value, Value(5));
    // The right number of arguments but text for the first: "2" isn't turned into 2, and the call
    // is refused, as is the one without arguments.
    const Value wrong[] = {Value("2"), Value(3)};
    EXPECT_FALSE(add->Invoke(self, wrong).Ok());
    EXPECT_FALSE(add->Invoke(self, {}).Ok());
    const auto failed = Model::StaticType().FindMethod("Fail", 0)->Invoke(self, {});
    EXPECT_EQ(failed.error, "failed inside");
    EXPECT_EQ(Model::StaticType().FindMethod("Add", 1), nullptr);
}

TEST(ReflectTest, ValueEqualityRules) {
    // Value departs from plain float comparison, where NaN differs even from itself. Zero and
    // minus zero still match, so the rule isn't a comparison of bits either.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Value(), Value());
    EXPECT_NE(Value(), Value(0));
    EXPECT_EQ(Value(nan), Value(nan));
    EXPECT_EQ(Value(0.0f), Value(-0.0f));
    EXPECT_EQ(Value("abc"), Value(std::string("abc")));
    EXPECT_NE(Value("abc"), Value("ABC"));
    EXPECT_NE(Value(1), Value(std::int64_t{1}));  // different kinds never compare equal
    auto a = std::make_shared<Model>();
    auto b = std::make_shared<Model>();
    // Objects compare by identity: a and b have the same contents and still differ.
    EXPECT_EQ(Value(a), Value(a));
    EXPECT_NE(Value(a), Value(b));
    EXPECT_EQ(Value(engine::Vector3{1, 2, 3}), Value(engine::Vector3{1, 2, 3}));
}

TEST(ReflectTest, EngineObjectsAreHeldWeakly) {
    engine::Engine running;
    auto object = engine::SceneObject::Create("x");
    // lock gives a temporary strong reference that is gone after this statement, so the Value's
    // own hold is what the removal below puts to the test.
    Value held(object.lock());
    EXPECT_EQ(held.Kind(), ValueKind::Object);
    engine::RemoveNow(object);
    EXPECT_TRUE(held.IsNone());
}

struct ConversionCase {
    Value input;
    const engine::reflect::TypeInfo* target;
    bool converts;
    Value expected;
};

TEST(ReflectTest, ConversionFacility) {
    using namespace engine::reflect;
    // 2.5 to 2 and 3.5 to 4 tell rounding to even from cutting off, which gives 2 and 3, and from
    // rounding halves up, which gives 3 and 4. 1e12 is beyond the range and stops at the largest
    // int32, 2147483647.
    const ConversionCase cases[] = {
        {Value(5), &StringType(), true, Value("5")},
        {Value(5), &FloatType(), true, Value(5.0f)},
        {Value(2.5f), &Int32Type(), true, Value(2)},  // ties to even
        {Value(3.5), &Int32Type(), true, Value(4)},
        {Value(1e12), &Int32Type(), true, Value(std::numeric_limits<std::int32_t>::max())},
        {Value(0), &BoolType(), true, Value(false)},
        {Value(std::int64_t{7}), &Int32Type(), true, Value(7)},
        {Value("5"), &Int32Type(), false, Value()},  // text never becomes a number here
        {Value(true), &Int32Type(), false, Value()},
        {Value(), &StringType(), false, Value()},
        {Value(1.5f), &StringType(), true, Value("1.5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.ToString() + " -> " + c.target->FullName());
        EXPECT_EQ(CanConvert(c.input, *c.target), c.converts);
        EXPECT_EQ(Convert(c.input, *c.target), c.expected);
    }
}

TEST(ReflectTest, ReadingUnchangedTextIntoAValueDoesNotReallocate) {
    auto model = std::make_shared<Model>();
    // Long enough that common string implementations keep it on the heap; a short text may sit
    // inside the string object, where the address tells nothing about allocation.
    model->title = std::string(100, 'x');
    void* self = static_cast<engine::Object*>(model.get());
    const auto* field = Model::StaticType().FindField("title");
    Value out;
    field->Get(self, out);
    const char* storage = out.AsString()->data();
    field->Get(self, out);
    EXPECT_EQ(out.AsString()->data(), storage);
}

}  // namespace
}  // namespace reflect_tests

namespace reflect_tests {
namespace {

// A record without an equality of its own, kept in a list: the list type still registers,
// and two such values compare as different unless they share their box.
struct Opaque {
    int a = 0;
};
DROPSTEP_DECLARE_TYPE(Opaque);
DROPSTEP_REFLECT_RECORD(Opaque, "Tests.Opaque") { type.Field<&Opaque::a>("a"); }

TEST(ReflectTest, ListsOfRecordsWithoutEqualityRegister) {
    const auto& list = TypeOf<std::vector<Opaque>>();
    EXPECT_TRUE(list.IsGenericList());
    EXPECT_EQ(list.Ops().equals, nullptr);
    Value a, b;
    // Both lists hold one Opaque with a = 0, so contents can't explain the difference found below;
    // the separate boxes do.
    engine::reflect::ValueTraits<std::vector<Opaque>>::Store({Opaque{}}, a);
    engine::reflect::ValueTraits<std::vector<Opaque>>::Store({Opaque{}}, b);
    EXPECT_EQ(a, a);
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace reflect_tests
