/*
 * Runs the configuration loader against a loopback HTTP server and checks what it stores, logs and
 * reports. A test prepares the preferences as an earlier launch would have left them, sets the
 * server's answer, and then launches the loader, which fetches in its first frame. The loader
 * applies the top-level values, then those of an A/B variant drawn from the first stored
 * configuration that had variants. Log lines show the order of application, preferences the
 * lasting result, and the Pulse recorder what was reported.
 */
#include "services/config/ConfigLoader.h"

#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "platform/reflect/Registration.h"
#include "platform/sdk/PulseRecorder.h"
#include "services/config/CustomPrefs.h"
#include "tests/platform/net/loopback/FramePump.h"
#include "tests/platform/net/loopback/LoopbackServer.h"
#include "tests/support/EngineFixture.h"

namespace {

using Corvane::ConfigLoader;
using Corvane::CustomPrefs;
using engine::LogLevel;

// The request target as the server sees it, with a leading slash. The hosts passed to the loader
// end in a slash themselves, and the expected target has just one between them.
constexpr const char* kPath = "/config/ProjectName/1.0.json";

// Top-level values 10, 2, false; variants A (20, 3, true) and B (30, 4, false).
constexpr const char* kWithAB =
    R"({"DelayBetweenAdsInSeconds":10,"StartAdsFromLevel":2,"IsSampleFlag":false,"ABTestConfig":[)"
    R"({"ABTestVariant":"A","DelayBetweenAdsInSeconds":20,"StartAdsFromLevel":3,"IsSampleFlag":true},)"
    R"({"ABTestVariant":"B","DelayBetweenAdsInSeconds":30,"StartAdsFromLevel":4,"IsSampleFlag":false}]})";
// Its numbers and variant names differ from those of kWithAB, so an applied value tells which of
// the two bodies it came from.
constexpr const char* kWithCD =
    R"({"DelayBetweenAdsInSeconds":11,"StartAdsFromLevel":5,"IsSampleFlag":true,"ABTestConfig":[)"
    R"({"ABTestVariant":"C","DelayBetweenAdsInSeconds":70,"StartAdsFromLevel":7,"IsSampleFlag":true},)"
    R"({"ABTestVariant":"D","DelayBetweenAdsInSeconds":80,"StartAdsFromLevel":8,"IsSampleFlag":true}]})";
// Has no ABTestConfig, so there is nothing to draw from.
constexpr const char* kPlain = R"({"DelayBetweenAdsInSeconds":45,"StartAdsFromLevel":3,"IsSampleFlag":true})";

class ConfigLoaderTest : public testing_support::EngineTest {
protected:
    // Places a loader aimed at the loopback server and runs frames until its fetch ended.
    engine::Ref<ConfigLoader> Launch(const std::string& body, int status = 200) {
        // The answer is registered before the launch, since the request goes out in the loader's
        // first frame.
        server.Answer(kPath, status, body);
        return LaunchAgainst(server.Url("/"));
    }
    // Also used directly by tests that need another path, a closed port or an overridden host.
    engine::Ref<ConfigLoader> LaunchAgainst(const std::string& host) {
        auto loader = MakeObject("Config")->Add<ConfigLoader>();
        engine::reflect::Value value;
        engine::reflect::ValueTraits<std::string>::Store(host, value);
        // The host is stored through reflection by field name. It has to be in place before the
        // first Step, which sends the request.
        EXPECT_TRUE(loader->GetType().FindField("gameConfigHost")->Set(loader.get(), value));
        engine->Step(net_testing::kPumpFrame);  // the first frame sends
        EXPECT_TRUE(net_testing::PumpUntilIdle(*engine));
        // One further frame after the network has gone idle, so that the loader has had a turn
        // with the finished response before a test looks at the results.
        engine->Step(net_testing::kPumpFrame);
        return loader;
    }
    std::vector<std::string> Infos() const { return log->Texts(LogLevel::Info); }
    // The applied-value lines, in order.
    std::vector<std::string> ValueLines() const {
        // Picks the info lines containing " = ", so other info messages do not disturb the order
        // comparisons.
        std::vector<std::string> lines;
        for (const auto& text : Infos())
            if (text.find(" = ") != std::string::npos) lines.push_back(text);
        return lines;
    }
    // Returns the values reported under one name in order. A property reported twice gives two
    // elements and fails a comparison with a single one.
    std::vector<std::string> UserProperties(const std::string& name) const {
        std::vector<std::string> values;
        for (const auto& p : pulse->UserProperties())
            if (p.name == name) values.push_back(p.value);
        return values;
    }

    // Gives each test its own preferences, so a FixedData or ABTest entry from one test cannot
    // influence the draw in another.
    engine::ScopedPrefs prefs;
    std::shared_ptr<engine::PulseRecorder> pulse = engine::PulseRecorder::Install();
    net_testing::LoopbackServer server;
};

TEST_F(ConfigLoaderTest, AFirstLaunchWithoutVariantsStoresTheBodyAndItsValues) {
    auto loader = Launch(kPlain);
    ASSERT_EQ(server.Count(), 1u);
    EXPECT_EQ(server.Received()[0].target, kPath);
    // The body is stored as received, character for character, and not written anew from the
    // parsed values.
    EXPECT_EQ(CustomPrefs::GetString("FixedData"), kPlain);
    EXPECT_EQ(CustomPrefs::GetInt("DelayBetweenAdsInSeconds"), 45);
    EXPECT_EQ(CustomPrefs::GetInt("StartAdsFromLevel"), 3);
    EXPECT_TRUE(CustomPrefs::GetBool("IsSampleFlag"));
    // The ABTest line is logged even when no variant applies, with nothing after the equals sign.
    EXPECT_EQ(ValueLines(), (std::vector<std::string>{"DelayBetweenAdsInSeconds = 45", "StartAdsFromLevel = 3",
                                                      "IsSampleFlag = True", "ABTest = "}));
    EXPECT_EQ(UserProperties("IsSampleFlag"), std::vector<std::string>{"True"});
    EXPECT_TRUE(UserProperties("ABTest").empty());
}

TEST_F(ConfigLoaderTest, AVariantIsDrawnStoredReportedAndAppliedAfterTheTopLevelValues) {
    auto loader = Launch(kWithAB);
    const std::string variant = loader->ABTest();
    ASSERT_TRUE(variant == "A" || variant == "B") << variant;
    // The draw may give either variant, so the expected lines follow the result instead of
    // assuming one.
    const bool a = variant == "A";
    EXPECT_EQ(UserProperties("ABTest"), std::vector<std::string>{variant});
    // Both sets of values are logged, the variant's last. With variant A the delay is logged as 10
    // and then 20, and 20 is the value that stays.
    EXPECT_EQ(ValueLines(), (std::vector<std::string>{
                                "DelayBetweenAdsInSeconds = 10", "StartAdsFromLevel = 2", "IsSampleFlag = False",
                                a ? "DelayBetweenAdsInSeconds = 20" : "DelayBetweenAdsInSeconds = 30",
                                a ? "StartAdsFromLevel = 3" : "StartAdsFromLevel = 4",
                                a ? "IsSampleFlag = True" : "IsSampleFlag = False", "ABTest = " + variant}));
    EXPECT_EQ(loader->DelayBetweenAdsInSeconds(), a ? 20 : 30);
    EXPECT_EQ(CustomPrefs::GetString("FixedData"), kWithAB);
}

TEST_F(ConfigLoaderTest, ALaterLaunchKeepsTheFixedVariantListAndTheDrawnVariant) {
    // Plays the part of an earlier launch that fixed the A/B list and drew B.
    CustomPrefs::SetString("FixedData", kWithAB);
    CustomPrefs::SetString("ABTest", "B");
    auto loader = Launch(kWithCD);
    EXPECT_EQ(loader->ABTest(), "B");
    EXPECT_EQ(CustomPrefs::GetString("FixedData"), kWithAB);
    // The new top-level values first, then variant B of the fixed list.
    EXPECT_EQ(ValueLines(), (std::vector<std::string>{"DelayBetweenAdsInSeconds = 11", "StartAdsFromLevel = 5",
                                                      "IsSampleFlag = True", "DelayBetweenAdsInSeconds = 30",
                                                      "StartAdsFromLevel = 4", "IsSampleFlag = False", "ABTest = B"}));
    // The variant was drawn on the earlier launch, so this one does not report it again.
    EXPECT_TRUE(UserProperties("ABTest").empty());
}

// A stored configuration is kept for its variant list. One without variants has nothing to keep,
// so the first body that brings some takes its place and a draw follows.
TEST_F(ConfigLoaderTest, AFixedConfigurationWithoutVariantsIsReplacedByTheFirstWithThem) {
    CustomPrefs::SetString("FixedData", kPlain);
    auto loader = Launch(kWithAB);
    EXPECT_EQ(CustomPrefs::GetString("FixedData"), kWithAB);
    EXPECT_TRUE(loader->ABTest() == "A" || loader->ABTest() == "B");
}

TEST_F(ConfigLoaderTest, AStoredVariantMissingFromTheFixedListIsCleared) {
    CustomPrefs::SetString("FixedData", kWithAB);
    // "Z" is in neither list. The loader clears the name instead of drawing again, and the new
    // top-level delay of 11 stands.
    CustomPrefs::SetString("ABTest", "Z");
    auto loader = Launch(kWithCD);
    EXPECT_EQ(loader->ABTest(), "");
    EXPECT_EQ(loader->DelayBetweenAdsInSeconds(), 11);
    EXPECT_EQ(Infos().back(), "ABTest = ");
    EXPECT_TRUE(UserProperties("ABTest").empty());
}

TEST_F(ConfigLoaderTest, AnEmptyVariantNameIsAppliedButNotReported) {
    // With a single variant the draw has one possible result. Its delay of 9 replaces the
    // top-level 1 although the entry has no name.
    auto loader = Launch(R"({"DelayBetweenAdsInSeconds":1,"ABTestConfig":[{"DelayBetweenAdsInSeconds":9}]})");
    EXPECT_EQ(loader->DelayBetweenAdsInSeconds(), 9);
    EXPECT_EQ(loader->ABTest(), "");
    EXPECT_TRUE(UserProperties("ABTest").empty());
}

// The status does not decide whether a body is used: a 500 with valid JSON is applied. The delay,
// which the body leaves out, reads 0.
TEST_F(ConfigLoaderTest, AnHttpErrorBodyIsReadAsAConfiguration) {
    auto loader = Launch(R"({"StartAdsFromLevel":6})", 500);
    EXPECT_EQ(loader->StartAdsFromLevel(), 6);
    EXPECT_EQ(loader->DelayBetweenAdsInSeconds(), 0);
}

TEST_F(ConfigLoaderTest, UnusableAnswersChangeNoStoredValue) {
    struct Case {
        const char* name;
        const char* body;
        int status;
        const char* logged;  // part of the error line
    };
    const Case cases[] = {
        {"notjson", "<html>Bad gateway</html>", 502, "(status 502) is not valid"},
        {"wrongtype", R"({"DelayBetweenAdsInSeconds":"soon"})", 200, "/DelayBetweenAdsInSeconds"},
        {"notobject", "[1,2]", 200, "expected an object"},
    };
    for (const Case& c : cases) {
        // Fresh preferences for each row, so that one row's outcome cannot hide behind the
        // previous one's.
        engine::ScopedPrefs fresh;
        // A marker value: if any part of the unusable body were applied, 77 would be gone.
        CustomPrefs::SetInt("DelayBetweenAdsInSeconds", 77);
        log->Clear();
        // Each row gets its own path, for example /notjson/config/ProjectName/1.0.json, so the URL
        // found in the error line belongs to this row's request.
        server.Answer(std::string("/") + c.name + kPath, c.status, c.body);
        LaunchAgainst(server.Url(std::string("/") + c.name + "/"));
        EXPECT_EQ(CustomPrefs::GetInt("DelayBetweenAdsInSeconds"), 77) << c.name;
        EXPECT_FALSE(CustomPrefs::HasKey("FixedData")) << c.name;
        const auto errors = log->Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(server.Url(std::string("/") + c.name + kPath)), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
    }
}

// A failed connection is logged as a warning, unlike an unusable body, which is an error. No
// values are applied, so the 12 from before remains.
TEST_F(ConfigLoaderTest, WithoutNetworkOnlyTheErrorTextIsLogged) {
    CustomPrefs::SetInt("DelayBetweenAdsInSeconds", 12);
    auto loader = LaunchAgainst("http://127.0.0.1:" + std::to_string(net_testing::ClosedPort()) + "/");
    EXPECT_EQ(loader->DelayBetweenAdsInSeconds(), 12);
    EXPECT_TRUE(ValueLines().empty());
    ASSERT_EQ(log->Texts(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(pulse->UserProperties().empty());
}

TEST_F(ConfigLoaderTest, AnUnreadableFixedDataIsReplacedRatherThanStoppingEveryLaunch) {
    CustomPrefs::SetString("FixedData", "{broken");
    auto loader = Launch(kWithAB);
    EXPECT_EQ(CustomPrefs::GetString("FixedData"), kWithAB);
    // The broken text costs one error line; after that the launch continues as if nothing had been
    // fixed, storing the new body and drawing a variant.
    EXPECT_EQ(log->Texts(LogLevel::Error).size(), 1u);
    EXPECT_FALSE(loader->ABTest().empty());
}

TEST_F(ConfigLoaderTest, TheHostOverrideTakesThePlaceOfTheAuthoredHost) {
    server.Answer("/over" + std::string(kPath), 200, kPlain);
    // The override ends without a slash, and the request is still expected at
    // /over/config/ProjectName/1.0.json.
    ConfigLoader::SetHostOverride(server.Url("/over"));
    auto loader = LaunchAgainst("http://unused.invalid/");
    // The override is static and outlives the loader, so it is cleared at once to keep it from
    // later tests.
    ConfigLoader::SetHostOverride(std::nullopt);
    // With the override gone ConfigUrl gives the authored address, while the delay of 45 proves
    // that the fetch went to the override.
    EXPECT_EQ(loader->ConfigUrl(), "http://unused.invalid/config/ProjectName/1.0.json");
    EXPECT_EQ(loader->DelayBetweenAdsInSeconds(), 45);
}

}  // namespace
