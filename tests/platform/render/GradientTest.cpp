/*
 * Checks how separate colour and alpha keys combine into one colour at a time t. Each test builds
 * a gradient, evaluates it at chosen times and passes the result to ExpectColor, which compares
 * the four channels within 1e-6 and prints t on failure. Keys are written as value first, then
 * time.
 */
#include <gtest/gtest.h>

#include "platform/render/Gradient.h"

using engine::Color;
using engine::Gradient;
using engine::GradientMode;

namespace {

void ExpectColor(Color actual, Color expected, float t) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6) << t;
    EXPECT_NEAR(actual.g, expected.g, 1e-6) << t;
    EXPECT_NEAR(actual.b, expected.b, 1e-6) << t;
    EXPECT_NEAR(actual.a, expected.a, 1e-6) << t;
}

TEST(GradientTest, BlendsBetweenKeysAndHoldsTheEnds) {
    Gradient g;
    g.colorKeys = {{{1, 0, 0, 1}, 0.2f}, {{0, 0, 1, 1}, 0.6f}, {{0, 1, 0, 1}, 1.0f}};
    g.alphaKeys = {{1, 0}, {0, 1}};
    // At 0.4 the colour is halfway from the key at 0.2 to the one at 0.6, giving {0.5, 0, 0.5},
    // while alpha follows its own keys: 1 - 0.4 = 0.6.
    const std::pair<float, Color> cases[] = {
        {0.0f, {1, 0, 0, 1}}, {0.2f, {1, 0, 0, 0.8f}}, {0.4f, {0.5f, 0, 0.5f, 0.6f}}, {0.8f, {0, 0.5f, 0.5f, 0.2f}},
        {1.0f, {0, 1, 0, 0}}, {1.5f, {0, 1, 0, 0}},    {-1.0f, {1, 0, 0, 1}},
    };
    for (const auto& [t, expected] : cases) ExpectColor(g.Evaluate(t), expected, t);
}

TEST(GradientTest, FixedModeTakesTheNextKey) {
    Gradient g;
    g.mode = GradientMode::Fixed;
    g.colorKeys = {{{1, 0, 0, 1}, 0.5f}, {{0, 0, 1, 1}, 1.0f}};
    ExpectColor(g.Evaluate(0.2f), {1, 0, 0, 1}, 0.2f);
    // A time equal to a key's time still takes that key; blue starts just after 0.5.
    ExpectColor(g.Evaluate(0.5f), {1, 0, 0, 1}, 0.5f);
    ExpectColor(g.Evaluate(0.7f), {0, 0, 1, 1}, 0.7f);
}

TEST(GradientTest, WithoutKeysItIsOpaqueWhiteAndKeysMayBeUnsorted) {
    ExpectColor(Gradient{}.Evaluate(0.3f), Color::White(), 0.3f);
    Gradient g;
    g.colorKeys = {{Color::Black(), 1}, {Color::White(), 0}};
    ExpectColor(g.Evaluate(0.25f), {0.75f, 0.75f, 0.75f, 1}, 0.25f);
}

TEST(GradientTest, ThroughSpacesColoursEvenly) {
    const Gradient g = Gradient::Through({{1, 0, 0, 0.2f}, {0, 1, 0, 1}, {0, 0, 1, 1}});
    ASSERT_EQ(g.colorKeys.size(), 3u);
    EXPECT_FLOAT_EQ(g.colorKeys[1].time, 0.5f);
    // The 0.2 alpha of the first colour is not carried over: the result is opaque.
    ExpectColor(g.Evaluate(0.25f), {0.5f, 0.5f, 0, 1}, 0.25f);
    ExpectColor(Gradient::Through({{0, 1, 0, 1}}).Evaluate(0.9f), {0, 1, 0, 1}, 0.9f);
}

}  // namespace
