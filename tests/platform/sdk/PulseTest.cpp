/*
 * Checks the recorder that stands in for the Pulse SDK and remembers calls instead of sending
 * them. The tests log through the global Pulse::Instance(), as game code would, and read the
 * result through the fixture's own pointer, so both must refer to the same object. The fixture
 * installs a recorder for each test and clears the instance afterwards.
 */
#include <gtest/gtest.h>

#include "platform/sdk/PulseRecorder.h"

using engine::Pulse;
using engine::PulseRecorder;
using engine::PulseValue;

namespace {

class PulseTest : public ::testing::Test {
protected:
    ~PulseTest() override { Pulse::SetInstance(nullptr); }
    std::shared_ptr<PulseRecorder> pulse = PulseRecorder::Install();
};

TEST_F(PulseTest, RecordsEventsInOrderWithTheirProperties) {
    Pulse::Instance().LogEvent("Start level", {{"Level", 3}});
    Pulse::Instance().LogEvent("Start App", {{"Load Time", 1.5f}});
    Pulse::Instance().LogEvent("ad_interstitial", {});
    ASSERT_EQ(pulse->Events().size(), 3u);
    EXPECT_EQ(pulse->EventNames(), (std::vector<std::string>{"Start level", "Start App", "ad_interstitial"}));
    // The value is built with an explicit int32, because the comparison covers the stored type as
    // well as the number.
    EXPECT_EQ(pulse->Events()[0].properties.at("Level"), PulseValue(std::int32_t{3}));
    EXPECT_EQ(std::get<float>(pulse->Events()[1].properties.at("Load Time")), 1.5f);
    EXPECT_TRUE(pulse->Events()[2].properties.empty());
}

TEST_F(PulseTest, MarksWhatWasLoggedBeforeInitialisation) {
    Pulse::Instance().SetLogEnabled(false);
    Pulse::Instance().LogEvent("early", {});
    EXPECT_FALSE(Pulse::Instance().IsInitialized());
    Pulse::Instance().Initialize("key-123");
    Pulse::Instance().LogEvent("late", {});
    // The flag is taken at the time of each call: initialising later does not change an event
    // already recorded.
    EXPECT_FALSE(pulse->Events()[0].initialized);
    EXPECT_TRUE(pulse->Events()[1].initialized);
    EXPECT_EQ(pulse->ApiKey(), "key-123");
    EXPECT_FALSE(pulse->LogEnabled());
}

TEST_F(PulseTest, RecordsUserPropertiesInOrder) {
    Pulse::Instance().SetUserProperty("ABTest", "B");
    Pulse::Instance().SetUserProperty("IsSampleFlag", "False");
    ASSERT_EQ(pulse->UserProperties().size(), 2u);
    EXPECT_EQ(pulse->UserProperties()[0].name, "ABTest");
    EXPECT_EQ(pulse->UserProperties()[1].value, "False");
    pulse->Clear();
    EXPECT_TRUE(pulse->UserProperties().empty());
    EXPECT_TRUE(pulse->Events().empty());
}

TEST_F(PulseTest, ResettingTheInstanceInstallsAFreshRecorder) {
    Pulse::Instance().LogEvent("before", {});
    Pulse::SetInstance(nullptr);
    auto* fresh = dynamic_cast<PulseRecorder*>(&Pulse::Instance());
    ASSERT_NE(fresh, nullptr);
    // The fixture still owns the old recorder, so its address cannot have been reused and
    // different pointers really mean different objects.
    EXPECT_NE(fresh, pulse.get());
    EXPECT_TRUE(fresh->Events().empty());
}

}  // namespace
