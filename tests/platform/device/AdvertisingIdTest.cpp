// The desktop's advertising identifier: answered on the main thread some frames after the
// request, the same UUID every time, kept in the preference store.
#include <gtest/gtest.h>

#include "platform/device/AdvertisingId.h"
#include "platform/device/InstallationIds.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace {

class AdvertisingIdTest : public testing_support::EngineTest {
protected:
    struct Answer {
        std::string identifier;
        bool trackingEnabled = false;
        std::string error;
        std::int64_t frame = -1;
    };
    // The callback holds a reference to the vector, so the vector must outlive every frame in
    // which the answer can still arrive. Sending the request is not enough; the test has to step
    // frames afterwards.
    void Request(std::vector<Answer>& into) {
        source.Request([&into](const std::string& id, bool enabled, const std::string& error) {
            into.push_back({id, enabled, error, engine::Time::FrameCount()});
        });
    }
    engine::ScopedPrefs prefs;
    engine::DesktopAdvertisingId source;
};

TEST_F(AdvertisingIdTest, TheAnswerComesSomeFramesLaterNotDuringTheRequest) {
    std::vector<Answer> answers;
    StepFrames(1);
    Request(answers);
    EXPECT_TRUE(answers.empty());
    // Stops one frame short of the delay. With the single step below, the answer arrives in
    // exactly frame AnswerFrames, neither sooner nor later.
    StepFrames(engine::DesktopAdvertisingId::AnswerFrames - 1);
    EXPECT_TRUE(answers.empty());
    StepFrames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(engine::InstallationIds::IsUuid(answers[0].identifier));
    EXPECT_TRUE(answers[0].trackingEnabled);
    EXPECT_EQ(answers[0].error, "");
}

TEST_F(AdvertisingIdTest, EveryRequestGetsTheIdentifierKeptInThePreferenceStore) {
    std::vector<Answer> answers;
    Request(answers);
    // Sent while the first request is still waiting, so both must be answered and agree on one
    // identifier.
    Request(answers);
    StepFrames(engine::DesktopAdvertisingId::AnswerFrames);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].identifier, answers[1].identifier);
    EXPECT_EQ(engine::Prefs::GetString(engine::InstallationIds::AdvertisingKey), answers[0].identifier);
}

TEST_F(AdvertisingIdTest, AnAnswerStillWaitingWhenTheEngineEndsIsDropped) {
    std::vector<Answer> answers;
    Request(answers);
    // Ends the engine before the delay has run out. The vector is still alive here, so an answer
    // delivered during shutdown would show up as an entry.
    engine.reset();
    EXPECT_TRUE(answers.empty());
}

}  // namespace
