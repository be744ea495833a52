/*
 * Checks how a list of arguments, given without the program's name, becomes either options or an
 * error text. An empty `error` means the command line was accepted. Tests of accepted input go on
 * to read `options`, while tests of refused input look only at `error`. No game is started.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace legion::test {
namespace {

// A value may follow as the next argument (`--seed 42`) or after an equals sign (`--frames=90`). A
// lone `-` counts as a value here, not as another option.
TEST(CommandLine, ReadsEveryOptionInBothSpellings) {
    ParsedCommandLine p = ParseCommandLine({"--headless",  "--data-dir=/tmp/x",
                                            "--seed",      "42",
                                            "--seconds",   "2.5",
                                            "--frames=90", "--events",
                                            "-",           "--screenshot",
                                            "a.png",       "--at",
                                            "1",           "--bot",
                                            "--levels",    "10",
                                            "--lang",      "vi",
                                            "--window",    "1280x720"});

    // Stops the test on a refusal, because the lines below dereference options that may then be
    // unset.
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.dataDir, "/tmp/x");
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(*p.options.seconds, 2.5);
    EXPECT_EQ(*p.options.frames, 90);
    EXPECT_EQ(p.options.events, "-");
    EXPECT_EQ(*p.options.at, 1.0);
    EXPECT_TRUE(p.options.bot);
    EXPECT_EQ(*p.options.levels, 10);
    EXPECT_EQ(*p.options.lang, "vi");
    EXPECT_EQ(p.options.windowWidth, 1280);
    EXPECT_EQ(p.options.windowHeight, 720);
}

TEST(CommandLine, WindowSizeIsTwoWholeNumbersInRange) {
    EXPECT_EQ(ParseCommandLine({}).options.windowWidth, 540);
    // A capital X separates the numbers as well.
    EXPECT_EQ(ParseCommandLine({"--window=720X1280"}).options.windowHeight, 1280);
    // In turn: a missing part (three ways), a third number, a sign, a fraction, a width too small,
    // a height too large, and no number at all.
    for (const char* bad : {"1280", "1280x", "x720", "1280x720x2", "-1280x720", "1280.5x720",
                            "100x720", "1280x99999", "wide"})
        EXPECT_NE(ParseCommandLine({"--window", bad}).error, "") << bad;
}

TEST(CommandLine, ASafeAreaSettingIsCheckedWhenItIsGiven) {
    ParsedCommandLine notched = ParseCommandLine({"--setting", "safeArea=54,40,0,0"});
    ASSERT_EQ(notched.error, "");
    // Must hold before element 0 is read below.
    ASSERT_EQ(notched.options.settings.size(), 1u);
    EXPECT_EQ(notched.options.settings[0].second, "54,40,0,0");

    const ParsedCommandLine malformed = ParseCommandLine({"--setting", "safeArea=54,40"});

    // Two numbers instead of four are refused, and the message has to name the setting at fault.
    EXPECT_NE(malformed.error.find("safeArea"), std::string::npos) << malformed.error;
    EXPECT_EQ(ParseCommandLine({"--setting", "safeArea="}).error, "");  // none: the whole window
}

TEST(CommandLine, ScreenshotAndItsMomentGoTogether) {
    EXPECT_NE(ParseCommandLine({"--screenshot", "a.png"}).error, "");
    EXPECT_NE(ParseCommandLine({"--at", "2"}).error, "");
    // A switch that takes no value refuses one instead of ignoring it.
    EXPECT_NE(ParseCommandLine({"--headless=yes"}).error, "");
}

TEST(CommandLine, BotSkillIsANumberFromZeroToOneThatGoesWithTheBot) {
    EXPECT_EQ(ParseCommandLine({"--bot", "--bot-skill", "0.6"}).options.botSkill, 0.6);
    EXPECT_EQ(ParseCommandLine({"--bot"}).options.botSkill, 1.0);
    // `nan` needs its own case: it compares false with both 0 and 1, so a test for "below 0 or
    // above 1" alone would let it through.
    for (const char* bad : {"-0.1", "1.5", "nan", "inf", "half", ""})
        EXPECT_NE(ParseCommandLine({"--bot", "--bot-skill", bad}).error, "") << bad;
    // 0.5 is within range, so the refusal here comes from the missing `--bot`.
    EXPECT_NE(ParseCommandLine({"--bot-skill", "0.5"}).error, "");
}

}  // namespace
}  // namespace legion::test
