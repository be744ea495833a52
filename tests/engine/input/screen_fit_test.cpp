#include "engine/input/screen_fit.h"

#include <gtest/gtest.h>

#include <cmath>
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
    ScreenFit fit{c.width, c.height};

    EXPECT_FLOAT_EQ(fit.scale(), c.scale);
    EXPECT_FLOAT_EQ(fit.offset().x, c.offset.x);
    EXPECT_FLOAT_EQ(fit.offset().y, c.offset.y);
    Vector2 topRight = fit.ReferenceToPixels({1080, 1920});
    EXPECT_FLOAT_EQ(topRight.x, c.width - c.offset.x);
    EXPECT_FLOAT_EQ(topRight.y, c.height - c.offset.y);
}

TEST_P(ScreenFitTest, ConvertsBothWays) {
    const FitCase& c = GetParam();
    ScreenFit fit{c.width, c.height};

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
    ScreenFit fit{1200, 1920};

    Vector2 inLeftBand = fit.PixelsToReference({30, 900});

    EXPECT_LT(inLeftBand.x, 0);
}

TEST(ScreenFitBandsTest, ConvertsRectanglesWithTheSameScale) {
    ScreenFit fit{540, 1080};  // scale 0.5, 60-pixel bands above and below

    Rect px = fit.ReferenceToPixels(Rect{100, 200, 300, 400});

    EXPECT_EQ(px, (Rect{50, 160, 150, 200}));
    EXPECT_EQ(fit.PixelsToReference(px), (Rect{100, 200, 300, 400}));
}

TEST(ScreenFitBandsTest, DegenerateSizesNeverDivideByZero) {
    ScreenFit fit{0, -5};

    EXPECT_GT(fit.scale(), 0);
    Vector2 p = fit.PixelsToReference({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace legion::test
