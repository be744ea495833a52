#include "game/core/util.h"

#include <gtest/gtest.h>

#include <string>

namespace legion::test {
namespace {

struct AmountCase {
    long long number;
    TextColor color;
    const char* text;
};

class LargeNumberConvertTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(LargeNumberConvertTest, CutsToTheSuffixBandWithTheColourNamedInTheMarkup) {
    const AmountCase& c = GetParam();

    EXPECT_EQ(Util::LargeNumberConvert(c.number, c.color), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, LargeNumberConvertTest,
    ::testing::Values(
        // In full below 100000, whatever the colour, and for every negative amount.
        AmountCase{0, TextColor::yellow, "0"}, AmountCase{1000, TextColor::white, "1000"},
        AmountCase{99999, TextColor::red, "99999"}, AmountCase{-5, TextColor::yellow, "-5"},
        AmountCase{-2500000, TextColor::red, "-2500000"},
        // Thousands from 100000, cut, never rounded.
        AmountCase{100000, TextColor::yellow, "100 <color=yellow>K</color>"},
        AmountCase{999999, TextColor::white, "999 <color=white>K</color>"},
        // Millions.
        AmountCase{1000000, TextColor::red, "1 <color=red>M</color>"},
        AmountCase{999999999, TextColor::red, "999 <color=red>M</color>"},
        // Billions, also past what an int holds.
        AmountCase{1000000000, TextColor::white, "1 <color=white>B</color>"},
        AmountCase{2999999999LL, TextColor::yellow, "2 <color=yellow>B</color>"}));

}  // namespace
}  // namespace legion::test
