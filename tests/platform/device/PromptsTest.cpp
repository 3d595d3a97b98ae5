// The desktop's share sheet and rate prompt, without a window.
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/core/Objects.h"
#include "platform/device/RatePrompt.h"
#include "platform/device/ShareSheet.h"
#include "platform/device/Toast.h"
#include "platform/ui/Button.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::FindAllInScenes;
using engine::FindFirstInScenes;
using engine::LogLevel;

class PromptsTest : public testing_support::EngineTest {};

TEST_F(PromptsTest, WithoutAWindowSharingLogsTheTextAndShowsAToast) {
    // The first text is the subject and the second is what gets shared. The log line carries both,
    // while the toast leaves the subject out.
    engine::DesktopShareSheet().Open({"Score", "I reached level 12"});
    EXPECT_TRUE(Logged(LogLevel::Info,
                       "Shared with the subject \"Score\" (no clipboard without a window): \"I reached level 12\""));
    const auto toast = FindFirstInScenes<engine::Toast>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->Message(), "Shared: I reached level 12");
}

TEST_F(PromptsTest, TheRatePromptOpensOnceAndAStarRatesAndClosesIt) {
    engine::DesktopRatePrompt prompt;
    prompt.Show();
    // Showing the prompt while it is open must not add a second panel.
    prompt.Show();
    ASSERT_EQ(FindAllInScenes<engine::RatePromptPanel>().size(), 1u);
    const auto panel = FindFirstInScenes<engine::RatePromptPanel>();
    // The lookup goes by object names, so renaming "Card" or the "Star" children in the panel
    // breaks this test.
    const auto star = panel->Owner().FindChild("Card")->FindChild("Star 4")->Find<engine::Button>();
    ASSERT_TRUE(star);
    // Ratings run from 1 to 5. Both refused calls must leave the panel open, since the click below
    // still needs it.
    EXPECT_THROW(panel->Rate(0), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(panel->Rate(6), engine::ArgumentOutOfRangeError);
    star->Click();
    EXPECT_TRUE(Logged(LogLevel::Info, "Rated 4 of 5 stars"));
    StepFrames(1);
    EXPECT_FALSE(FindFirstInScenes<engine::RatePromptPanel>());
}

TEST_F(PromptsTest, LaterClosesTheRatePromptWithoutARating) {
    // The prompt object is gone at the end of this statement, yet its panel stays in the scene and
    // can be found.
    engine::DesktopRatePrompt().Show();
    const auto panel = FindFirstInScenes<engine::RatePromptPanel>();
    panel->Owner().FindChild("Card")->FindChild("Later")->Find<engine::Button>()->Click();
    StepFrames(1);
    EXPECT_FALSE(FindFirstInScenes<engine::RatePromptPanel>());
    EXPECT_TRUE(Logged(LogLevel::Info, "Rating later"));
    // "Rating later" is the single information line, so no rating was logged besides it.
    EXPECT_TRUE(log->Texts(LogLevel::Info).size() == 1u);
}

}  // namespace
