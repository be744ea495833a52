#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace legion::test {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;  // worked out by hand from the closed forms
};

TEST(Ease, MatchesTheStandardFormulasAtChosenTimes) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},          {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},      {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InExpo, 0.5f, 0.03125f},        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutSine, 0.5f, 0.70710678f},    {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InBack, 0.5f, -0.0876975f},     {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.5f, 0.765625f},    {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, EveryEaseRunsFromZeroToOneAndClampsTime) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(EaseName(ease));
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_EQ(EvaluateEase(ease, -3.0f), EvaluateEase(ease, 0.0f));
        EXPECT_EQ(EvaluateEase(ease, 7.0f), EvaluateEase(ease, 1.0f));
        EXPECT_EQ(ParseEase(EaseName(ease)), ease);  // names round-trip for authored data
    }
    EXPECT_EQ(ParseEase("outback"), std::nullopt);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(Ease, ParametersChangeOvershootAndAmplitude) {
    // Without overshoot OutBack is exactly OutCubic.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, {.overshoot = 0.0f}), 0.875f, 1e-6f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f, {.overshoot = 3.0f}),
              EvaluateEase(Ease::OutBack, 0.7f));
    // Amplitude 2 shifts the phase by asin(1/2): at t = 0.1 the sine peaks, 2 · 2^-1 · 1 + 1.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.1f, {.amplitude = 2.0f}), 2.0f, 1e-5f);
    // A longer period swings more slowly: no overshoot yet where the default one has it.
    EXPECT_LT(EvaluateEase(Ease::OutElastic, 0.1f, {.period = 1.0f}), 1.0f);
}

}  // namespace
}  // namespace legion::test
