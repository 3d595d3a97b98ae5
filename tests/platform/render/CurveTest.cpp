#include <gtest/gtest.h>

#include <limits>

#include "platform/render/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

TEST(CurveTest, EvaluatesTheCubicHermiteSegmentBetweenKeys) {
    // h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2, h11 = s^3 - s^2,
    // value = h00 v0 + h10 span m0 + h01 v1 + h11 span m1.
    const AnimationCurve flat{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
    const AnimationCurve sloped{{{0, 0, 0, 2}, {2, 1, -1, 0}}};
    const AnimationCurve hop{{{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}}};
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    // The middle values, worked out term by term:
    // sloped at 0.5: s = 0.25, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875:
    //   0.140625 * 2 * 2 + 0.15625 * 1 + (-0.046875) * 2 * (-1) = 0.5625 + 0.15625 + 0.09375 = 0.8125
    // hop at 0.25: s = 0.5, h10 = 0.125, h01 = 0.5: 0.125 * 0.5 * 4 + 0.5 * 1 = 0.75
    // hop at 0.75: s = 0.5, h00 = 0.5, h11 = -0.125: 0.5 * 1 + (-0.125) * 0.5 * (-4) = 0.75
    const Case worked[] = {
        {&flat, 0.5f, 0.5f},      {&flat, 0.25f, 0.15625f}, {&flat, 0.75f, 0.84375f}, {&sloped, 1.0f, 1.25f},
        {&sloped, 0.5f, 0.8125f}, {&hop, 0.25f, 0.75f},     {&hop, 0.5f, 1.0f},       {&hop, 0.75f, 0.75f},
    };
    for (const Case& c : worked) EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-6) << c.time;
}

TEST(CurveTest, HoldsTheEndValuesOutsideItsKeys) {
    const AnimationCurve curve{{{1, 2, 5, 5}, {3, 4, 5, 5}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-10), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.01f), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(100), 4);
}

TEST(CurveTest, EdgeCasesOfTheKeys) {
    EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ((AnimationCurve{{{0.3f, 7, 1, 1}}}).Evaluate(0.9f), 7);
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FLOAT_EQ((AnimationCurve{{{0, 1, 0, inf}, {1, 2, 0, 0}}}).Evaluate(0.9f), 1);  // a step
    // Authored keys out of order are evaluated in time order.
    EXPECT_FLOAT_EQ((AnimationCurve{{{1, 1, 0, 0}, {0, 0, 0, 0}}}).Evaluate(0.5f), 0.5f);
}

TEST(CurveTest, BuildersAndAddKey) {
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.4f), 3);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_EQ(curve.AddKey({0.5f, 3, 0, 0}), 1u);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3);
    EXPECT_EQ(curve.keys.size(), 3u);
}

}  // namespace
