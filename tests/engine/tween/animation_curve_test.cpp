/*
 * Checks how a keyed curve turns a time into a value: Hermite interpolation between keys, holding
 * the end values outside them, stepped spans, and the shortcuts for common shapes. The expected
 * values are worked by hand, so they do not lean on the code under test. Validate is tried on raw
 * key lists, apart from evaluation, and answers with a text that points at the faulty key.
 */
#include "engine/tween/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace legion::test {
namespace {

TEST(AnimationCurve, InterpolatesKeysByCubicHermite) {
    // A pulse: up with slope 4, flat at the top, down with slope -4.
    const AnimationCurve pulse{
        {0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, 0.0f}};
    struct Case {
        float time, expected;
    };
    const Case cases[] = {
        {0.0f, 0.0f},  {0.25f, 0.75f},  // h10·dt·m0 + h01 = 0.125·0.5·4 + 0.5
        {0.5f, 1.0f},  {0.75f, 0.75f}, {1.0f, 0.0f},
        {-2.0f, 0.0f}, {3.0f, 0.0f},  // outside the keys: the nearest end key's value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(pulse.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurve, PresetsAndNormalisedEvaluation) {
    // The line climbs from 0 to 2 over one second, so a quarter of the way gives 0.25 · 2 = 0.5.
    EXPECT_NEAR(AnimationCurve::Linear(0, 0, 1, 2).Evaluate(0.25f), 0.5f, 1e-6f);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s² − 2s³
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.4f), 3.0f);

    // A curve authored over 0..2 eases a tween over its own time: t = 0.5 is time 1.
    const AnimationCurve wide = AnimationCurve::Linear(0, 0, 2, 10);
    // Only the time is normalised: the result stays in the curve's own units, here 5 of 10.
    EXPECT_NEAR(wide.EvaluateNormalized(0.5f), 5.0f, 1e-5f);
    EXPECT_EQ(AnimationCurve().EvaluateNormalized(0.3f), 0.3f);  // empty: linear
}

TEST(AnimationCurve, SortsKeysAndStepsOnInfiniteTangents) {
    const float inf = std::numeric_limits<float>::infinity();
    // The keys are given backwards on purpose. The infinite tangent leaving the key at time 0
    // holds its value 2 until the key at 1 is reached.
    AnimationCurve step{{1.0f, 5.0f, 0, 0}, {0.0f, 2.0f, 0, inf}};
    EXPECT_EQ(step.keys().front().time, 0.0f);
    EXPECT_EQ(step.Evaluate(0.99f), 2.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);

    step.AddKey({0.5f, 9.0f, 0, 0});
    EXPECT_EQ(step.length(), 3);
    EXPECT_EQ(step.keys()[1].value, 9.0f);
}

TEST(AnimationCurve, ValidateNamesTheBadKey) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(AnimationCurve::Validate({{0, 0, 0, 0}, {1, 1, 0, 0}}), "");
    EXPECT_EQ(AnimationCurve::Validate({{0, 0, 0, 0}, {1, nan, 0, 0}}),
              "key 1: value is not a finite number");
    EXPECT_EQ(AnimationCurve::Validate({{1, 0, 0, 0}, {0, 1, 0, 0}}),
              "key 1: time is before the previous key's");
}

}  // namespace
}  // namespace legion::test
