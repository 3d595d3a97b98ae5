// The Java bridge: boxed calls reach the overload of the argument kinds, and every failure
// names the class and the method or field.
#include <gtest/gtest.h>

#include "platform/device/JavaBridge.h"

namespace {

using engine::JavaBridge;
using engine::JavaClass;
using engine::JavaError;
using engine::JavaKind;
using engine::JavaLongArray;
using engine::JavaObject;
using engine::JavaObjectRef;
using engine::JavaValue;
using Arguments = std::span<const JavaValue>;

// A class whose "echo" overloads give back their argument, and whose "describe" names the
// overload that ran.
std::shared_ptr<JavaClass> EchoClass() {
    auto echo = std::make_shared<JavaClass>("test.bridge.Echo");
    // Registers five overloads under one name, one for each kind. Each takes exactly one
    // parameter, so a[0] exists whenever the body runs.
    for (JavaKind kind : {JavaKind::String, JavaKind::Int, JavaKind::Long, JavaKind::LongArray, JavaKind::Object})
        echo->StaticMethod("echo", {kind}, [](Arguments a) { return a[0]; });
    // The registering calls can be chained. There is deliberately room for a failure here: no
    // overload takes a single int, and the table of failures below depends on that.
    echo->StaticMethod("describe", {}, [](Arguments) { return JavaValue(std::string("()")); })
        .StaticMethod("describe", {JavaKind::Long}, [](Arguments) { return JavaValue(std::string("(long)")); })
        .StaticMethod("describe", {JavaKind::LongArray, JavaKind::Int},
                      [](Arguments) { return JavaValue(std::string("(long[], int)")); })
        .StaticField("answer", JavaValue(std::int32_t{42}));
    return echo;
}

TEST(JavaBridgeTest, BoxedArgumentsAndResultsKeepTheirKindAndValue) {
    // The class can be found by name while this guard lives, so the guard has to come before
    // FindClass.
    const engine::ScopedJavaClass installed(EchoClass());
    const auto echo = JavaBridge::FindClass("test.bridge.Echo");
    EXPECT_EQ(echo->CallStatic<std::string>("echo", std::string("héllo")), "héllo");
    EXPECT_EQ(echo->CallStatic<std::int32_t>("echo", std::int32_t{-7}), -7);
    // 1 << 40 is 1099511627776, which does not fit in 32 bits, so a value narrowed on the way
    // through would be noticed.
    EXPECT_EQ(echo->CallStatic<std::int64_t>("echo", std::int64_t{1} << 40), std::int64_t{1} << 40);
    EXPECT_EQ(echo->CallStatic<JavaLongArray>("echo", JavaLongArray{0, 50, 100}), (JavaLongArray{0, 50, 100}));
    const auto object = std::make_shared<JavaObject>("test.bridge.Thing");
    // Compares references, so the very same object must come back and not an equal copy.
    EXPECT_EQ(echo->CallStatic<JavaObjectRef>("echo", object), object);
    EXPECT_EQ(echo->GetStatic<std::int32_t>("answer"), 42);
}

TEST(JavaBridgeTest, OverloadsArePickedByTheArgumentKinds) {
    const engine::ScopedJavaClass installed(EchoClass());
    const auto echo = JavaBridge::FindClass("test.bridge.Echo");
    EXPECT_EQ(echo->CallStatic<std::string>("describe"), "()");
    // The 64-bit type matters: a plain 5 would be an int, for which this name has no overload.
    EXPECT_EQ(echo->CallStatic<std::string>("describe", std::int64_t{5}), "(long)");
    EXPECT_EQ(echo->CallStatic<std::string>("describe", JavaLongArray{1}, std::int32_t{-1}), "(long[], int)");
}

TEST(JavaBridgeTest, FailuresNameTheClassAndTheMember) {
    const engine::ScopedJavaClass installed(EchoClass());
    const auto echo = JavaBridge::FindClass("test.bridge.Echo");
    // One row of the failure table: a label for the trace, the call that must raise, and the
    // complete text of the error.
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* message;
    };
    // Kinds have to match exactly. An int 5 is refused even though an overload for long exists,
    // because no widening takes place. The result is checked as well: describe without arguments
    // gives the String "()", so asking for a 64-bit integer raises an error that names both kinds.
    const Case cases[] = {
        {"missing class", [] { JavaBridge::FindClass("test.bridge.Missing"); },
         "Java class 'test.bridge.Missing' not found"},
        {"missing method", [&] { echo->CallStatic<void>("nothing"); }, "test.bridge.Echo.nothing: no such method"},
        {"wrong arguments", [&] { echo->CallStatic<std::string>("describe", std::int32_t{5}); },
         "test.bridge.Echo.describe: no overload takes (int)"},
        {"too many arguments", [&] { echo->CallStatic<std::string>("describe", std::int64_t{1}, std::int64_t{2}); },
         "test.bridge.Echo.describe: no overload takes (long, long)"},
        {"missing field", [&] { echo->GetStatic<std::int32_t>("question"); },
         "test.bridge.Echo.question: no such static field"},
        {"result of another kind", [&] { echo->CallStatic<std::int64_t>("describe"); },
         "test.bridge.Echo.describe gave String where long was expected"},
        {"null object used", [] { engine::Deref(nullptr, "test.bridge.Echo", "make"); },
         "test.bridge.Echo.make gave null where an object was needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            // Records the failure without leaving the function, so the remaining rows still run.
            // An exception of another type is not caught below and fails the test.
            ADD_FAILURE() << "no error raised";
        } catch (const JavaError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(JavaBridgeTest, NullsReachReferenceParametersAndReadAsEmptyText) {
    auto nulls = std::make_shared<JavaClass>("test.bridge.Nulls");
    // Two sources of null: take returns the null it was given, and name returns a default
    // JavaValue although its caller asks for text.
    nulls->StaticMethod("take", {JavaKind::Object}, [](Arguments a) { return a[0]; })
        .StaticMethod("name", {}, [](Arguments) { return JavaValue(); });
    const engine::ScopedJavaClass installed(nulls);
    const auto found = JavaBridge::FindClass("test.bridge.Nulls");
    // A null reference is still of the object kind, so it finds the overload and comes back as
    // null instead of raising an error.
    EXPECT_EQ(found->CallStatic<JavaObjectRef>("take", JavaObjectRef()), nullptr);
    EXPECT_EQ(found->CallStatic<std::string>("name"), "");
}

TEST(JavaBridgeTest, ADoubleReplacesAClassForItsScopeOnly) {
    // Keeps the class that was registered beforehand, so that the test can tell whether the same
    // one is back after the scope.
    const auto desktop = JavaBridge::FindClass("vesper.social.Social");
    {
        // An empty class under a name already in use hides the registered one until the closing
        // brace destroys the guard.
        const engine::ScopedJavaClass installed(std::make_shared<JavaClass>("vesper.social.Social"));
        EXPECT_NE(JavaBridge::FindClass("vesper.social.Social"), desktop);
    }
    EXPECT_EQ(JavaBridge::FindClass("vesper.social.Social"), desktop);
    {
        // This name had no class before, so there is nothing to put back: the end of the scope
        // must remove the entry, and the lookup fails again.
        const engine::ScopedJavaClass installed(std::make_shared<JavaClass>("test.bridge.Fresh"));
        EXPECT_NO_THROW(JavaBridge::FindClass("test.bridge.Fresh"));
    }
    EXPECT_THROW(JavaBridge::FindClass("test.bridge.Fresh"), JavaError);
}

}  // namespace
