// The provider over the Java info object: the construction's bridge calls, one call per
// getter with the getter's Java name and no arguments, and the shared provider made once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/JavaBridge.h"
#include "platform/ui/Text.h"
#include "services/analytics/AndroidInfoProvider.h"
#include "services/analytics/Social.h"
#include "services/analytics/VesperExample.h"
#include "tests/support/Fields.h"

namespace {

using engine::JavaKind;
using engine::JavaValue;
using Arguments = std::span<const JavaValue>;

// A Social class whose info objects answer each getter with a value naming it, and note
// every call as "method/argument count".
struct SocialDouble {
    // Kept in call order. A test that clears it before a getter and then compares it with a
    // one-element list proves exactly one Java call, not merely at least one.
    std::vector<std::string> calls;
    // Counts runs of the static create method, which shows how many times a provider was
    // constructed over this class.
    int creates = 0;
    // The argument of the latest create call, kept so that a test can look at it after the
    // construction.
    JavaValue context;

    // Text getters answer their own name with "!" added, long getters the length of their name:
    // getScreenWidth has 14 characters and gives 14. Lengths can coincide, as getExtStorageSize
    // and getAvlStorageSize both give 17, so the value alone does not identify a long getter; the
    // call list does.
    static JavaValue AnswerFor(const std::string& method, bool isLong) {
        return isLong ? JavaValue(static_cast<std::int64_t>(method.size())) : JavaValue(method + "!");
    }
    // Builds the class and its one info object. The lambdas hold this pointer, so the double has
    // to outlive the calls made through them; the tests therefore declare it before the
    // ScopedJavaClass and the provider.
    std::shared_ptr<engine::JavaClass> Make() {
        // The flag marks the getters that answer with a 64-bit integer. It must agree with the
        // return type of the C++ getter, because the answer's kind is chosen from it.
        static const std::pair<const char*, bool> getters[] = {
            {"getAttribution", false},    {"getAdvertiserId", false},   {"getAppPkgName", false},
            {"getPkgVerCode", false},     {"getPkgInfoVerName", false}, {"getExtInfoVer", false},
            {"getOsVersion", false},      {"getDevModelName", false},   {"getLocale", false},
            {"getDevTimezoneAbv", false}, {"getCarrierName", false},    {"getScreenWidth", true},
            {"getScreenHeight", true},    {"getScreenDensity", false},  {"getCpuCores", true},
            {"getExtStorageSize", true},  {"getAvlStorageSize", true},  {"getDevTimezone", false},
        };
        auto info = std::make_shared<engine::JavaObject>("test.SocialInfo");
        for (const auto& [name, isLong] : getters) {
            const std::string method = name;
            // The method name is captured as a std::string copy, since the loop variable is gone
            // when the call comes. The argument count is recorded from what arrives, so "/0" is
            // evidence of an empty argument list.
            info->Method(method, {}, [this, method, isLong = isLong](Arguments a) {
                calls.push_back(method + "/" + std::to_string(a.size()));
                return AnswerFor(method, isLong);
            });
        }
        auto social = std::make_shared<engine::JavaClass>("vesper.social.Social");
        // The same info object is returned for each create, so calls made through several
        // providers would all land in one list.
        social->StaticMethod("create", {JavaKind::Object}, [this, info](Arguments a) {
            ++creates;
            context = a[0];
            return JavaValue(info);
        });
        return social;
    }
};

// The getters are tested through member pointers paired with Java names. A getter wired to the
// wrong Java method fails on the recorded call, and a text getter on the answer as well.
TEST(AndroidInfoProviderTest, EachGetterCallsItsJavaMethodWithoutArgumentsAndReturnsTheResult) {
    SocialDouble social;
    // The class has to be installed before the provider is constructed: the constructor itself
    // calls create, as the count of 1 right after it shows.
    const engine::ScopedJavaClass installed(social.Make());
    Vesper::AndroidInfoProvider provider;
    EXPECT_EQ(social.creates, 1);
    // Asserted rather than expected, because std::get on the next line throws when the value holds
    // another kind.
    ASSERT_EQ(KindOf(social.context), JavaKind::Object);
    EXPECT_EQ(std::get<engine::JavaObjectRef>(social.context)->ClassName(), "dropstep.engine.ApplicationContext")
        << "create gets the activity's application context";

    using P = Vesper::AndroidInfoProvider;
    const std::pair<std::string (P::*)(), const char*> texts[] = {
        {&P::GetAttribution, "getAttribution"},
        {&P::GetAdvertiserId, "getAdvertiserId"},
        {&P::GetAppPkgName, "getAppPkgName"},
        {&P::GetPkgVerCode, "getPkgVerCode"},
        {&P::GetPkgInfoVerName, "getPkgInfoVerName"},
        {&P::GetExtInfoVer, "getExtInfoVer"},
        {&P::GetOsVersion, "getOsVersion"},
        {&P::GetDevModelName, "getDevModelName"},
        {&P::GetLocale, "getLocale"},
        {&P::GetDevTimezoneAbv, "getDevTimezoneAbv"},
        {&P::GetCarrierName, "getCarrierName"},
        {&P::GetScreenDensity, "getScreenDensity"},
        {&P::GetDevTimezone, "getDevTimezone"},
    };
    for (const auto& [getter, method] : texts) {
        SCOPED_TRACE(method);
        // Drops the calls of the previous row, so that the comparison below sees this getter's
        // call alone.
        social.calls.clear();
        EXPECT_EQ((provider.*getter)(), std::string(method) + "!");
        EXPECT_EQ(social.calls, std::vector<std::string>{std::string(method) + "/0"});
    }
    // A separate table, since these getters return std::int64_t and their member pointers have a
    // different type from the text ones.
    const std::pair<std::int64_t (P::*)(), const char*> longs[] = {
        {&P::GetScreenWidth, "getScreenWidth"},
        {&P::GetScreenHeight, "getScreenHeight"},
        {&P::GetCpuCores, "getCpuCores"},
        {&P::GetExtStorageSize, "getExtStorageSize"},
        {&P::GetAvlStorageSize, "getAvlStorageSize"},
    };
    for (const auto& [getter, method] : longs) {
        SCOPED_TRACE(method);
        social.calls.clear();
        // The expected number is computed by the double's own rule, the length of the Java name:
        // 11 for getCpuCores.
        EXPECT_EQ((provider.*getter)(), static_cast<std::int64_t>(std::string(method).size()));
        EXPECT_EQ(social.calls, std::vector<std::string>{std::string(method) + "/0"});
    }
}

// The record is parsed back as JSON, so positions can be checked without depending on spacing. The
// values show where a fact is written, while the first and last recorded calls show that the
// bridge is asked in the same direction.
TEST(AndroidInfoProviderTest, TheExtinfoAsksTheSixteenFactsInTheRecordsOrder) {
    SocialDouble social;
    const engine::ScopedJavaClass installed(social.Make());
    Vesper::AndroidInfoProvider provider;
    const auto extinfo = nlohmann::json::parse(provider.GetExtinfo());
    ASSERT_EQ(extinfo.size(), 16u);
    EXPECT_EQ(extinfo[0], "getExtInfoVer!");
    // Compared with a string, not a number: the long answer 14 is written into the array as quoted
    // decimal text.
    EXPECT_EQ(extinfo[9], "14") << "getScreenWidth";
    EXPECT_EQ(extinfo[15], "getDevTimezone!");
    EXPECT_EQ(social.calls.front(), "getExtInfoVer/0");
    EXPECT_EQ(social.calls.back(), "getDevTimezone/0");
}

// The two failures come at different moments. Without a create method the constructor throws; with
// one that returns an object lacking the getters, construction succeeds and the first getter call
// throws.
TEST(AndroidInfoProviderTest, AMissingInfoClassOrMethodReachesTheCaller) {
    {
        // The inner block ends this installation before the second class of the same name is
        // installed.
        auto empty = std::make_shared<engine::JavaClass>("vesper.social.Social");
        const engine::ScopedJavaClass installed(empty);
        EXPECT_THROW(Vesper::AndroidInfoProvider(), engine::JavaError);
    }
    auto bare = std::make_shared<engine::JavaClass>("vesper.social.Social");
    bare->StaticMethod("create", {JavaKind::Object},
                       [](Arguments) { return JavaValue(std::make_shared<engine::JavaObject>("test.Bare")); });
    const engine::ScopedJavaClass installed(bare);
    Vesper::AndroidInfoProvider provider;
    try {
        // The line after this call is reached only when nothing was thrown, so a silent return
        // fails the test too.
        provider.GetLocale();
        ADD_FAILURE() << "no error raised";
    } catch (const engine::JavaError& e) {
        EXPECT_STREQ(e.what(), "test.Bare.getLocale: no such method");
    }
}

// The shared provider lives for the process; this is the only test of the program that
// reaches it, so the first read here is the one that makes it. VesperExample shows it.
TEST(SocialTest, TwoReadsGiveTheSameProviderMadeByOneCreateAndTheExampleShowsIt) {
    SocialDouble social;
    const engine::ScopedJavaClass installed(social.Make());
    // This read constructs the provider, so the double must already be installed. The second read
    // returns the same address and leaves the create count at 1.
    Vesper::IInfoProvider& first = Vesper::Social::infoProvider();
    Vesper::IInfoProvider& second = Vesper::Social::infoProvider();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(social.creates, 1);

    engine::Engine engine;
    const auto label = engine::SceneObject::Create("Label")->Add<engine::Text>();
    const auto example = engine::SceneObject::Create("Example")->Add<Vesper::VesperExample>();
    // The label is assigned before the first frame, because the example writes its text during
    // that frame.
    testing_support::SetField(*example, "m_DebugLabel", label);
    engine.Step(1.0 / 60);
    // The attribution stands on the first line and the whole extinfo array follows after a line
    // break.
    EXPECT_EQ(label->GetText(), "getAttribution!\n" + first.GetExtinfo());
    // Still 1 after the frame: the example used the shared provider instead of constructing
    // another.
    EXPECT_EQ(social.creates, 1);
}

}  // namespace
