/*
 * Pins down how a window is fitted around a 1080 × 1920 reference canvas, and how a text of four
 * safe insets is read. One table of window sizes drives both the scale-and-offset checks and the
 * round trip between reference units and pixels, so a new window needs only a row. Tests with
 * fixed windows cover the bands, zero and negative sizes, and the safe area, which comes from the
 * insets and is given in reference units. The parser is tested alone, against a table of texts.
 */
#include "engine/input/screen_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace legion::test {
namespace {

struct FitCase {
    const char* name;
    int width, height;
    float scale;
    Vector2 offset;  // pixels of the reference's bottom-left corner
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FitCase; without it a failing case would be printed as raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

// Hand-computed: scale = min(w / 1080, h / 1920); the leftover is split evenly.
const FitCase kFits[] = {
    {"SameSizeIsOneToOne", 1080, 1920, 1.0f, {0, 0}},
    {"HalfSizeWindow", 540, 960, 0.5f, {0, 0}},
    {"WiderPortraitHasSideBands", 1200, 1920, 1.0f, {60, 0}},
    {"TallerPhoneHasBandsAboveAndBelow", 1080, 2340, 1.0f, {0, 210}},
    {"LandscapeWindow", 1920, 1080, 0.5625f, {656.25f, 0}},
};

class ScreenFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitTest, FitsTheReferenceKeepingItsAspect) {
    const FitCase& c = GetParam();
    ScreenFit fit{c.width, c.height, {}};

    EXPECT_FLOAT_EQ(fit.scale(), c.scale);
    EXPECT_FLOAT_EQ(fit.offset().x, c.offset.x);
    EXPECT_FLOAT_EQ(fit.offset().y, c.offset.y);
    // The far corner checks scale and offset together. For 1920 × 1080 its x is 656.25 + 1080 *
    // 0.5625 = 1263.75, which is the window's width less one band.
    Vector2 topRight = fit.ReferenceToPixels({1080, 1920});
    EXPECT_FLOAT_EQ(topRight.x, c.width - c.offset.x);
    EXPECT_FLOAT_EQ(topRight.y, c.height - c.offset.y);
}

TEST_P(ScreenFitTest, ConvertsBothWays) {
    const FitCase& c = GetParam();
    ScreenFit fit{c.width, c.height, {}};

    // Off both centre lines, so a swapped axis or a flipped y would show. In the half-size window
    // it lands on pixel (135, 750).
    Vector2 ref{270, 1500};
    Vector2 px = fit.ReferenceToPixels(ref);
    Vector2 back = fit.PixelsToReference(px);

    EXPECT_FLOAT_EQ(px.x, c.offset.x + 270 * c.scale);
    EXPECT_FLOAT_EQ(px.y, c.offset.y + 1500 * c.scale);
    EXPECT_NEAR(back.x, ref.x, 1e-3f);
    EXPECT_NEAR(back.y, ref.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenFitTest, ::testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenFitBandsTest, APixelInALetterboxBandIsOutsideTheReference) {
    ScreenFit fit{1200, 1920, {}};

    // With scale 1 and a 60-pixel band, pixel x 30 becomes (30 - 60) / 1 = -30. It must come
    // through unclamped, or a touch in the band would look like one on the canvas.
    Vector2 inLeftBand = fit.PixelsToReference({30, 900});

    EXPECT_LT(inLeftBand.x, 0);
}

TEST(ScreenFitBandsTest, ConvertsRectanglesWithTheSameScale) {
    ScreenFit fit{540, 1080, {}};  // scale 0.5, 60-pixel bands above and below

    Rect px = fit.ReferenceToPixels(Rect{100, 200, 300, 400});

    // A position takes scale and offset, a size the scale alone: y is 60 + 200 * 0.5 = 160, height
    // 400 * 0.5 = 200.
    EXPECT_EQ(px, (Rect{50, 160, 150, 200}));
    EXPECT_EQ(fit.PixelsToReference(px), (Rect{100, 200, 300, 400}));
}

TEST(ScreenFitBandsTest, DegenerateSizesNeverDivideByZero) {
    ScreenFit fit{0, -5, {}};

    EXPECT_GT(fit.scale(), 0);
    Vector2 p = fit.PixelsToReference({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(ScreenFitSafeAreaTest, IsTheWindowLessItsInsetsInReferenceUnits) {
    // Portrait at half scale: 54 pixels of notch are 108 units, 40 of home indicator 80.
    ScreenFit portrait{540, 960, {54, 40, 0, 0}};
    // Landscape, scale 0.375, the reference 437.5 pixels from the left edge: the notch at the
    // left and the rounded corner at the right take 72 pixels each.
    ScreenFit landscape{1280, 720, {0, 40, 72, 72}};

    EXPECT_EQ(portrait.safeArea(), (Rect{0, 80, 1080, 1732}));
    const Rect side = landscape.safeArea();
    // About -975: the safe area may reach past the reference into the side bands, so its x can be
    // negative and its XMax above 1080.
    EXPECT_NEAR(side.x, (72 - 437.5f) / 0.375f, 1e-2f);
    EXPECT_NEAR(side.y, 40 / 0.375f, 1e-2f);
    EXPECT_NEAR(side.XMax(), (1280 - 72 - 437.5f) / 0.375f, 1e-2f);
    EXPECT_NEAR(side.YMax(), 1920, 1e-2f);
}

TEST(ScreenFitSafeAreaTest, InsetsLargerThanTheWindowLeaveAPixelInsteadOfTurningInsideOut) {
    ScreenFit fit{540, 960, {900, 300, 0, 2000}};

    // Checked in pixels, because the one-pixel minimum is a pixel size and not a reference unit.
    const Rect safe = fit.ReferenceToPixels(fit.safeArea());

    EXPECT_NEAR(safe.height, 1, 1e-3f);
    EXPECT_NEAR(safe.width, 1, 1e-3f);
    EXPECT_NEAR(safe.y, 959 * 300.0f / 1200, 1e-2f);  // the insets keep their proportion
}

struct InsetsCase {
    const char* name;
    const char* text;
    std::optional<SafeInsets> expected;
};

void PrintTo(const InsetsCase& c, std::ostream* os) {
    *os << c.name;
}

const InsetsCase kInsets[] = {
    {"TopBottomLeftRight", "54,40,0,0", SafeInsets{54, 40, 0, 0}},
    {"Fractions", "0,20.5,72,72", SafeInsets{0, 20.5f, 72, 72}},
    {"Empty", "", std::nullopt},
    {"ThreeNumbers", "1,2,3", std::nullopt},
    {"FiveNumbers", "1,2,3,4,5", std::nullopt},
    {"AnEmptyNumber", "1,,3,4", std::nullopt},
    {"AWord", "top,0,0,0", std::nullopt},
    {"Spaces", "1, 2,3,4", std::nullopt},
    {"Negative", "0,-1,0,0", std::nullopt},
    {"Huge", "0,0,1e9,0", std::nullopt},
    {"NotANumber", "0,0,0,nan", std::nullopt},
};

class ParseSafeInsetsTest : public ::testing::TestWithParam<InsetsCase> {};

TEST_P(ParseSafeInsetsTest, ReadsFourPixelCountsOrSaysWhatIsWrong) {
    const InsetsCase& c = GetParam();
    std::string error;

    const std::optional<SafeInsets> got = ParseSafeInsets(c.text, error);

    EXPECT_EQ(got, c.expected);
    // Exactly one of the two comes back: a value with the error left empty, or no value and a
    // message.
    EXPECT_EQ(error.empty(), c.expected.has_value()) << error;
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseSafeInsetsTest, ::testing::ValuesIn(kInsets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace legion::test
