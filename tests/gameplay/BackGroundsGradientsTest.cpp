/*
 * Checks how a background draws a random scheme for sky and ball, avoids the one stored under
 * PrevGradient and stores its new choice there. The tests fill the component's fields through
 * reflection, then trigger a choice by stepping a frame, calling SetRandomGradient or raising
 * OnLevelStart. Comparing the sky's top colour with the known schemes ties what is visible to what
 * was stored.
 */
#include <gtest/gtest.h>

#include <set>

#include "gameplay/BackGroundsGradients.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/GradientSky.h"
#include "tests/gameplay/fixtures/GameplayFixture.h"

namespace {

using engine::Color;
using engine::Gradient;

// The colours must differ, because Shown identifies a scheme by its colour and would return the
// lower index for two equal ones.
const std::vector<Color> kSchemes = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};

class BackGroundsGradientsTest : public gameplay_testing::GameplayTest {
protected:
    // A background with one scheme per colour: scheme i's sky runs from black to colour i
    // and its ball colour is colour i.
    engine::Ref<BackGroundsGradients> MakeBackground(const std::vector<Color>& schemes, std::size_t colours) {
        auto object = MakeObject("Background");
        sky = object->Add<engine::GradientSky>();
        auto background = object->Add<BackGroundsGradients>();
        std::vector<Gradient> gradients;
        for (const Color c : schemes) gradients.push_back(Gradient::Through({Color::Black(), c}));
        // colours must not exceed the number of schemes. A smaller value leaves the last schemes
        // without a ball colour.
        const std::vector<Color> ballColours(schemes.begin(), schemes.begin() + static_cast<long>(colours));
        Set(*background, "m_ballMaterial",
            engine::reflect::Value(std::static_pointer_cast<engine::Object>(ballMaterial)));
        Set(*background, "_gradients", Stored(gradients));
        Set(*background, "_colors", Stored(ballColours));
        return background;
    }
    template <class T> static engine::reflect::Value Stored(const T& value) {
        engine::reflect::Value out;
        engine::reflect::ValueTraits<T>::Store(value, out);
        return out;
    }
    static void Set(BackGroundsGradients& target, const char* field, const engine::reflect::Value& value) {
        // A failed ASSERT_TRUE leaves only this function, so MakeBackground would carry on with
        // the field unset.
        ASSERT_TRUE(target.GetType().FindField(field)->Set(static_cast<engine::Object*>(&target), value));
    }
    // The scheme the sky shows now.
    int Shown() const {
        // The top end holds the scheme's colour, while the bottom is black in all of them. The
        // result indexes kSchemes, not the list given to the background: with {kSchemes[1]} alone
        // it is 1, although the stored choice is 0.
        const Color top = sky->ColorAt(1);
        for (std::size_t i = 0; i < kSchemes.size(); ++i)
            if (top == kSchemes[i]) return static_cast<int>(i);
        return -1;
    }

    engine::Ref<engine::GradientSky> sky;
};

TEST_F(BackGroundsGradientsTest, TheFirstFramePicksASchemeForSkyAndBallAndStoresIt) {
    MakeBackground(kSchemes, 3);
    StepFrames(1);
    const int shown = Shown();
    ASSERT_GE(shown, 0);
    EXPECT_NE(shown, 0);  // the stored default is 0, so a fresh install never starts with it
    EXPECT_EQ(engine::Prefs::GetInt("PrevGradient", -1), shown);
    EXPECT_EQ(ballMaterial->GetColor(), kSchemes[static_cast<std::size_t>(shown)]);
}

TEST_F(BackGroundsGradientsTest, WithThreeSchemesAndTwoStoredTheChoiceIsZeroOrOne) {
    std::set<int> seen;
    // Forty seeds give both allowed results a chance to appear. PrevGradient is set again on each
    // pass because the choice overwrites it.
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        engine::Prefs::SetInt("PrevGradient", 2);
        auto background = MakeBackground(kSchemes, 3);
        // No frame is stepped in this loop, so this direct call is what makes the choice.
        background->SetRandomGradient();
        seen.insert(Shown());
        EXPECT_EQ(engine::Prefs::GetInt("PrevGradient", -1), Shown());
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST_F(BackGroundsGradientsTest, LevelStartsInARowNeverRepeatAScheme) {
    MakeBackground(kSchemes, 3);
    StepFrames(1);
    int previous = Shown();
    // If repeats were possible among three schemes, 50 rounds without one would have a chance of
    // (2/3)^50, about two in a billion.
    for (int i = 0; i < 50; ++i) {
        hub->OnLevelStart.Raise();
        EXPECT_NE(Shown(), previous);
        previous = Shown();
    }
}

TEST_F(BackGroundsGradientsTest, ASingleSchemeIsShownAgainInsteadOfDrawingForEver) {
    auto background = MakeBackground({kSchemes[1]}, 1);
    // Index 0 is the only candidate and also the stored default, so even this first call has no
    // different scheme to move to.
    background->SetRandomGradient();
    background->SetRandomGradient();
    EXPECT_EQ(sky->ColorAt(1), kSchemes[1]);
    EXPECT_EQ(engine::Prefs::GetInt("PrevGradient", -1), 0);
}

TEST_F(BackGroundsGradientsTest, NoSchemesLeaveTheBackgroundAsItIsAndSaySo) {
    auto background = MakeBackground({}, 0);
    const Gradient before = sky->Gradient();
    background->SetRandomGradient();
    EXPECT_EQ(sky->Gradient(), before);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "BackGroundsGradients has no gradients to choose from"));
}

TEST_F(BackGroundsGradientsTest, AMissingBallColourIsReportedAndTheSkyStillChanges) {
    // With 0 as the previous choice and two schemes, only scheme 1 is left, so no seed is needed.
    // It lies beyond the single ball colour supplied.
    engine::Prefs::SetInt("PrevGradient", 0);
    auto background = MakeBackground({kSchemes[0], kSchemes[1]}, 1);
    background->SetRandomGradient();
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "BackGroundsGradients has no ball colour for scheme 1"));
}

}  // namespace
