// Sharing with the store link, the fixed test share, and the rate prompt button.
#include <gtest/gtest.h>

#include "platform/device/RatePrompt.h"
#include "platform/device/ShareSheet.h"
#include "services/device/SetupShare.h"
#include "services/device/ShowRatebox.h"
#include "services/device/TestShare.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Fields.h"

namespace {

using engine::ShareContent;
using Marlstone::Examples::SetupShare;

class ShareTest : public testing_support::EngineTest {
protected:
    ShareTest() { recorder = engine::ShareSheet::Install<engine::ShareRecorder>(); }
    ~ShareTest() override { engine::ShareSheet::SetInstance(nullptr); }

    // The link is set before any frame is stepped, because the component checks it when it starts.
    engine::Ref<SetupShare> MakeShare(const std::string& link) {
        auto share = MakeObject("Share")->Add<SetupShare>();
        testing_support::SetField(*share, "android_short_store_link", link);
        return share;
    }

    std::shared_ptr<engine::ShareRecorder> recorder;
};

// With "Hi" and "L" the result is "Hi \n L". Without a second argument the subject is empty; the
// text is the same either way.
TEST_F(ShareTest, TheSharedTextIsTheTextABlankALineBreakABlankAndTheLink) {
    const auto share = MakeShare("L");
    share->ShareText("Hi");
    share->ShareText("Hi", "About");
    EXPECT_EQ(recorder->Opened(), (std::vector<ShareContent>{{"", "Hi \n L"}, {"About", "Hi \n L"}}));
}

TEST_F(ShareTest, TestShareSharesTheFixedTextWithItsSubject) {
    MakeShare("https://dropstep.example/s");
    // TestShare is given no reference to the share component and finds it in the scene by itself.
    MakeObject("Button")->Add<Marlstone::Examples::TestShare>()->Share();
    EXPECT_EQ(recorder->Opened(),
              (std::vector<ShareContent>{{"Share Subject", "Text for share \n https://dropstep.example/s"}}));
}

// The missing link is reported in the log and the component lives on. Sharing then leaves the link
// part empty, so the text ends in the blank after the line break.
TEST_F(ShareTest, WithoutALinkStartingRaisesTheErrorAndSharingStillWorks) {
    const auto share = MakeShare("");
    StepFrames(1);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No Android short store link"));
    EXPECT_TRUE(share);
    share->ShareText("Hi");
    EXPECT_EQ(recorder->Opened(), (std::vector<ShareContent>{{"", "Hi \n "}}));
}

// The inactive one was created first and is passed over. Once the first active one is removed, the
// next request must search again and give the second, not the removed object.
TEST_F(ShareTest, TheInstanceIsTheFirstActiveOneAndIsFoundAgainOnceRemoved) {
    const auto inactive = MakeShare("inactive");
    inactive->Owner().Deactivate();
    const auto first = MakeShare("first");
    const auto second = MakeShare("second");
    EXPECT_EQ(SetupShare::Instance().get(), first.get());
    engine::RemoveNow(first->OwnerRef());
    EXPECT_EQ(SetupShare::Instance().get(), second.get());
}

TEST_F(ShareTest, TestShareWithoutASetupShareLogsAndSharesNothing) {
    MakeObject("Button")->Add<Marlstone::Examples::TestShare>()->Share();
    EXPECT_TRUE(recorder->Opened().empty());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "TestShare: no SetupShare in the loaded scenes"));
}

TEST_F(ShareTest, ShowRateboxOpensTheRatePrompt) {
    // The fixture installs only the share recorder, so this test installs the prompt and clears it
    // again at the end.
    const auto prompt = engine::RatePrompt::Install<engine::RatePromptRecorder>();
    MakeObject("Button")->Add<Marlstone::Examples::ShowRatebox>()->Show();
    EXPECT_EQ(prompt->Shown(), 1);
    engine::RatePrompt::SetInstance(nullptr);
}

}  // namespace
