/*
 * Checks the bar's animation by stepping a fixed frame time and reading the slider and ball
 * between steps. The constructor builds the bar and runs one frame, so every test starts with its
 * first-frame work done. Waits are the fill times plus a few spare frames, since an animation ends
 * on a frame boundary and not at the exact second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/HudFixture.h"

namespace {

using gameplay_testing::kFrame;
using hud_testing::kBallFillTime;
using hud_testing::kBarFillTime;

class LevelProgressBarTest : public hud_testing::HudTest {
protected:
    // The base fixture has already made the engine, so the parts can be created in the initialiser
    // list.
    LevelProgressBarTest() : parts(MakeProgressBar()) { StepFrames(1, kFrame); }

    struct Frame {
        float bar;
        float ball;
    };
    // The bar's value and the ball's fill after every frame for `seconds`.
    std::vector<Frame> Record(double seconds) {
        std::vector<Frame> frames;
        // Samples are taken after each step, so index 0 is one frame after the call.
        for (double t = 0; t < seconds; t += kFrame) {
            engine->Step(kFrame);
            frames.push_back({parts.slider->Value(), parts.ball->FillAmount()});
        }
        return frames;
    }

    hud_testing::ProgressBarParts parts;
};

TEST_F(LevelProgressBarTest, AnIdleBarReachesItsTargetAfterTheFillTimeAndTheBallStays) {
    parts.bar->UpdateSlider(0.5f);
    StepSeconds(kBarFillTime / 2);
    // Halfway, a steady fill would stand near 0.25; the wide band from 0.1 to 0.4 leaves room for
    // easing.
    EXPECT_GT(parts.slider->Value(), 0.1f);
    EXPECT_LT(parts.slider->Value(), 0.4f);
    StepSeconds(kBarFillTime / 2 + 2 * kFrame);
    EXPECT_FLOAT_EQ(parts.slider->Value(), 0.5f);
    EXPECT_EQ(parts.ball->FillAmount(), 0.0f);
}

TEST_F(LevelProgressBarTest, TheBarRunsOnRealTimeWhateverTheTimeScale) {
    // At scale 0 scaled time stands still, so only a bar driven by real time can reach 0.5.
    engine::Time::SetScale(0);
    parts.bar->UpdateSlider(0.5f);
    StepSeconds(kBarFillTime + 2 * kFrame);
    EXPECT_FLOAT_EQ(parts.slider->Value(), 0.5f);
}

TEST_F(LevelProgressBarTest, AFullBarFillsItsBallAndEmptiesItBeforeGoingDown) {
    parts.bar->UpdateSlider(1.0f);
    StepSeconds(kBarFillTime / 2);
    // The run to 1 is only half done, so this value has to wait in the queue.
    parts.bar->UpdateSlider(0.0f);
    EXPECT_EQ(parts.bar->QueuedCount(), 1u);

    // Records 1.8 s. The rest of the rise (0.25), the ball's filling (0.4), its emptying (0.2) and
    // the fall (0.5) need about 1.35 s, which leaves a margin.
    const std::vector<Frame> frames = Record(2 * (kBarFillTime + kBallFillTime));
    // Returns the first index at or after `from` that meets the condition, or frames.size() if
    // none does.
    const auto first = [&](std::size_t from, auto condition) {
        std::size_t i = from;
        while (i < frames.size() && !condition(frames[i])) ++i;
        return i;
    };
    const std::size_t fillStart = first(0, [](const Frame& f) { return f.ball > 0; });
    const std::size_t filled = first(fillStart, [](const Frame& f) { return f.ball == 1; });
    const std::size_t emptied = first(filled, [](const Frame& f) { return f.ball == 0; });
    const std::size_t barLeaves = first(emptied, [](const Frame& f) { return f.bar < 1; });
    const std::size_t barEmpty = first(barLeaves, [](const Frame& f) { return f.bar == 0; });
    // Each search starts where the previous one ended, so a stage that never came pushes all later
    // indexes to frames.size(). This one check therefore covers all five.
    ASSERT_LT(barEmpty, frames.size());

    // The bar must hold at exactly 1 from the ball's first fill until the ball is empty again.
    for (std::size_t i = fillStart; i < barLeaves; ++i) EXPECT_EQ(frames[i].bar, 1.0f) << "frame " << i;
    EXPECT_NEAR(static_cast<double>(filled - fillStart), kBallFillTime / kFrame, 2);
    // Emptying takes half the ball's fill time: 0.2 s against 0.4 s.
    EXPECT_NEAR(static_cast<double>(emptied - filled), kBallFillTime / 2 / kFrame, 2);
    EXPECT_NEAR(static_cast<double>(barEmpty - barLeaves), kBarFillTime / kFrame, 2);
    EXPECT_EQ(parts.bar->QueuedCount(), 0u);
}

TEST_F(LevelProgressBarTest, ValuesArrivingDuringAnAnimationArePlayedAsFurtherRunsInOrder) {
    parts.bar->UpdateSlider(0.2f);
    parts.bar->UpdateSlider(0.6f);
    parts.bar->UpdateSlider(0.4f);
    parts.bar->UpdateSlider(0.8f);
    // The first value starts at once; the other three wait.
    EXPECT_EQ(parts.bar->QueuedCount(), 3u);
    std::vector<float> reached;
    for (int run = 0; run < 4; ++run) {
        StepSeconds(kBarFillTime + 2 * kFrame);
        reached.push_back(parts.slider->Value());
    }
    // The drop from 0.6 to 0.4 shows that waiting values are neither sorted nor merged into the
    // latest one.
    EXPECT_EQ(reached, (std::vector<float>{0.2f, 0.6f, 0.4f, 0.8f}));
}

TEST_F(LevelProgressBarTest, ValuesOutsideZeroToOneAreClamped) {
    parts.bar->UpdateSlider(1.5f);
    StepSeconds(kBarFillTime + kBallFillTime + 4 * kFrame);
    EXPECT_EQ(parts.slider->Value(), 1.0f);
    EXPECT_EQ(parts.ball->FillAmount(), 1.0f);
    parts.bar->UpdateSlider(-3.0f);
    // Going down from full, the ball empties first (0.2 s) and then the bar falls (0.5 s).
    StepSeconds(kBallFillTime / 2 + kBarFillTime + 4 * kFrame);
    EXPECT_EQ(parts.slider->Value(), 0.0f);
}

TEST_F(LevelProgressBarTest, ALevelChangeShowsThisAndTheNextNumberAndLeavesTheBar) {
    parts.bar->UpdateSlider(0.5f);
    StepSeconds(kBarFillTime + 2 * kFrame);
    parts.bar->OnLevelChange(7);
    EXPECT_EQ(parts.current->GetText(), "7");
    EXPECT_EQ(parts.next->GetText(), "8");
    EXPECT_FLOAT_EQ(parts.slider->Value(), 0.5f);
}

TEST_F(LevelProgressBarTest, AnAnimationCutShortByDeactivationDoesNotBlockTheBar) {
    parts.bar->UpdateSlider(0.5f);
    StepSeconds(kBarFillTime / 2);
    parts.bar->Owner().Deactivate();
    parts.bar->Owner().Activate();
    parts.bar->UpdateSlider(0.9f);
    // A count of 1 would mean the bar still believed the interrupted run was going, and 0.9 would
    // wait behind it.
    EXPECT_EQ(parts.bar->QueuedCount(), 0u);
    StepSeconds(kBarFillTime + 2 * kFrame);
    EXPECT_FLOAT_EQ(parts.slider->Value(), 0.9f);
}

}  // namespace
