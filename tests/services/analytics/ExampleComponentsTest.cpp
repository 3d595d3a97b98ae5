// The two example components: the advertising identifier's label and log line, and the
// attribution with the extinfo on the debug label.
#include <gtest/gtest.h>

#include "platform/device/AdvertisingId.h"
#include "platform/ui/Text.h"
#include "services/analytics/AdvertisingIDText.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Fields.h"

namespace {

// Installs a fresh advertising identifier double for each test and takes it away afterwards, so
// that no later test meets an old source.
class AdvertisingIDTextTest : public testing_support::EngineTest {
protected:
    AdvertisingIDTextTest() { source = engine::AdvertisingId::Install<engine::AdvertisingIdDouble>(); }
    ~AdvertisingIDTextTest() override { engine::AdvertisingId::SetInstance(nullptr); }

    engine::Ref<Vesper::AdvertisingIDText> Make(const engine::Ref<engine::Text>& label) {
        // The label is set by field name before any frame runs, since the component makes its
        // request in the first one.
        auto component = MakeObject("AdvertisingId")->Add<Vesper::AdvertisingIDText>();
        testing_support::SetField(*component, "AdvertisingIdentifierText", label);
        return component;
    }
    std::shared_ptr<engine::AdvertisingIdDouble> source;
};

TEST_F(AdvertisingIDTextTest, TheAnswerGoesToTheLabelAndTheLog) {
    const auto label = MakeObject("Label")->Add<engine::Text>();
    Make(label);
    StepFrames(1);
    // The request is outstanding after one frame; nothing is shown until Answer delivers the
    // result.
    ASSERT_EQ(source->PendingCount(), 1u);
    source->Answer("1234-abcd", false, "limited");
    // The flag is written as "False" with a capital, and the label text ends in a line break that
    // the log line does not have.
    EXPECT_EQ(label->GetText(), "Advertising ID: 1234-abcd, False limited\n");
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "advertisingId 1234-abcd False limited"));
}

TEST_F(AdvertisingIDTextTest, WithoutALabelTheAnswerIsOnlyLogged) {
    Make(nullptr);
    StepFrames(1);
    source->Answer("1234-abcd", true, "");
    // The empty error text still leaves the separating space after "True".
    EXPECT_EQ(log->Texts(engine::LogLevel::Info), std::vector<std::string>{"advertisingId 1234-abcd True "});
    EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty());
}

TEST_F(AdvertisingIDTextTest, ALabelRemovedBeforeTheAnswerReadsAsAbsent) {
    const auto label = MakeObject("Label")->Add<engine::Text>();
    Make(label);
    StepFrames(1);
    // The component keeps its reference to the label, which now reads as null, so the answer must
    // skip the label and still reach the log.
    engine::RemoveNow(label->OwnerRef());
    source->Answer("1234-abcd", true, "");
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "advertisingId 1234-abcd True "));
}

}  // namespace
