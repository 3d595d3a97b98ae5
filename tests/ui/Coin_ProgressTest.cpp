/*
 * Follows one display from its first frame, when it subscribes, to its removal.
 */
#include <gtest/gtest.h>

#include "tests/ui/HudFixture.h"
#include "ui/Coin_Progress.h"

namespace {

class Coin_ProgressTest : public hud_testing::HudTest {};

TEST_F(Coin_ProgressTest, TheTextMirrorsTheScoreAndStopsListeningWhenRemoved) {
    auto score = MakeScoreManager();
    auto display = MakeObject("Coins")->Add<Coin_Progress>();
    display->text = MakeText("Text", display->OwnerRef());
    StepFrames(1);
    score->SetScore(3);
    EXPECT_EQ(display->text->GetText(), "3");
    engine::RemoveNow(display);
    EXPECT_FALSE(score->OnScoreChange.HasListeners());
    // The display is gone by now, so this change would reach a dead listener if removal had left
    // one.
    score->SetScore(4);
}

}  // namespace
