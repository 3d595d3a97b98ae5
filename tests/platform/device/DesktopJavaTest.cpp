// The desktop's native classes: the player's activity with its context and vibrator, and
// the Vesper info object reporting this machine.
#include <gtest/gtest.h>

#include "platform/device/InstallationIds.h"
#include "platform/device/JavaBridge.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::JavaBridge;
using engine::JavaObjectRef;

class DesktopJavaTest : public testing_support::EngineTest {
protected:
    JavaObjectRef Activity() const {
        return JavaBridge::FindClass(JavaBridge::PlayerClass)->GetStatic<JavaObjectRef>("currentActivity");
    }
    // Goes through the whole chain again on each call: activity, application context, then the
    // static create. A test can therefore call it twice and compare what two separate create calls
    // report.
    JavaObjectRef Info() const {
        const auto context = Activity()->Call<JavaObjectRef>("getApplicationContext");
        return JavaBridge::FindClass("vesper.social.Social")->CallStatic<JavaObjectRef>("create", context);
    }
    engine::ScopedPrefs prefs;
};

TEST_F(DesktopJavaTest, TheInfoObjectReportsSaneFactsOfThisMachine) {
    const JavaObjectRef info = Info();
    ASSERT_NE(info, nullptr);
    for (const char* getter :
         {"getAppPkgName", "getPkgVerCode", "getPkgInfoVerName", "getExtInfoVer", "getOsVersion", "getDevModelName",
          "getLocale", "getDevTimezoneAbv", "getDevTimezone", "getScreenDensity"}) {
        SCOPED_TRACE(getter);
        // These getters answer in text, even those that stand for numbers such as the screen
        // density, so they are read as strings. The sizes and counts further down are read as
        // 64-bit integers instead.
        EXPECT_FALSE(info->Call<std::string>(getter).empty());
    }
    EXPECT_EQ(info->Call<std::string>("getCarrierName"), "none");
    EXPECT_GT(info->Call<std::int64_t>("getCpuCores"), 0);
    EXPECT_GT(info->Call<std::int64_t>("getScreenWidth"), 0);
    EXPECT_GT(info->Call<std::int64_t>("getScreenHeight"), 0);
    const auto size = info->Call<std::int64_t>("getExtStorageSize");
    const auto available = info->Call<std::int64_t>("getAvlStorageSize");
    EXPECT_GT(size, 0);
    EXPECT_GT(available, 0);
    EXPECT_LE(available, size);
    // std::stod throws when the text does not begin with a number, so this line also fails for a
    // density that is not numeric.
    EXPECT_GT(std::stod(info->Call<std::string>("getScreenDensity")), 0.0);
}

TEST_F(DesktopJavaTest, AttributionAndAdvertiserIdsAreMadeOnceAndKeptInThePreferenceStore) {
    const JavaObjectRef info = Info();
    const auto attribution = info->Call<std::string>("getAttribution");
    const auto advertiser = info->Call<std::string>("getAdvertiserId");
    EXPECT_TRUE(engine::InstallationIds::IsUuid(attribution)) << attribution;
    EXPECT_TRUE(engine::InstallationIds::IsUuid(advertiser)) << advertiser;
    EXPECT_NE(attribution, advertiser);
    // Asks through a second create call. An id made per call would differ here, whereas one kept
    // in the store comes back the same.
    EXPECT_EQ(Info()->Call<std::string>("getAttribution"), attribution);
    EXPECT_EQ(engine::Prefs::GetString(engine::InstallationIds::AttributionKey), attribution);
}

TEST_F(DesktopJavaTest, AStoredIdThatIsNoUuidIsReplaced) {
    // The bad text has to be stored before the id is first asked for. It does not pass as a UUID,
    // so it must not be handed back.
    engine::Prefs::SetString(engine::InstallationIds::AttributionKey, "not an id");
    EXPECT_TRUE(engine::InstallationIds::IsUuid(Info()->Call<std::string>("getAttribution")));
}

TEST_F(DesktopJavaTest, CreateWithoutAContextFails) {
    // An empty JavaObjectRef still counts as an object argument, so this passes a null context
    // rather than leaving the argument out.
    EXPECT_THROW(JavaBridge::FindClass("vesper.social.Social")->CallStatic<JavaObjectRef>("create", JavaObjectRef()),
                 engine::JavaError);
}

TEST_F(DesktopJavaTest, TheActivityHandsOutTheVibratorAndNoneForOtherServices) {
    EXPECT_NE(Activity()->Call<JavaObjectRef>("getSystemService", std::string("vibrator")), nullptr);
    // A service the desktop does not offer gives null rather than raising an error, so callers
    // have to test the result.
    EXPECT_EQ(Activity()->Call<JavaObjectRef>("getSystemService", std::string("camera")), nullptr);
}

// Without a window there is no controller to rumble: each call is an information line.
TEST_F(DesktopJavaTest, WithoutAControllerTheVibratorLogsWhatItWouldDo) {
    const auto vibrator = Activity()->Call<JavaObjectRef>("getSystemService", std::string("vibrator"));
    // The C++ argument types select the overload: a 64-bit integer is a single duration, a long
    // array with a 32-bit integer is a pattern with its repeat index, and no argument falls back
    // to 250 ms.
    vibrator->Call<void>("vibrate", std::int64_t{50});
    vibrator->Call<void>("vibrate", engine::JavaLongArray{0, 50, 100, 50}, std::int32_t{-1});
    vibrator->Call<void>("vibrate");
    vibrator->Call<void>("cancel");
    EXPECT_EQ(log->Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"Vibrate 50 ms", "Vibrate pattern [0, 50, 100, 50], repeat -1",
                                        "Vibrate 250 ms", "Vibration cancelled"}));
    // The repeat value is an index into the pattern, with -1 for no repeat. Two entries allow the
    // indexes 0 and 1, so 2 is out of range.
    EXPECT_THROW(vibrator->Call<void>("vibrate", engine::JavaLongArray{0, 50}, std::int32_t{2}),
                 engine::ArgumentOutOfRangeError);
}

}  // namespace
