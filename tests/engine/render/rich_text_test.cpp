/*
 * Checks the rich text parser and the UTF-8 helpers beneath it. ParseRichText takes a string and a
 * base colour and returns runs of text that share a colour and style; RichTextCursor gives the
 * same kind of text one code point at a time and can treat tags as plain characters. A tag that
 * can't be understood must stay in the output as text, so a typing mistake is visible on screen.
 * The UTF-8 tests feed in malformed bytes and expect replacement characters and steady progress
 * through the input.
 */
#include "engine/render/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/utf8.h"

namespace legion::test {
namespace {

struct Run {
    std::string text;
    std::uint32_t rgb;
    bool bold = false;
};

struct Case {
    const char* name;
    const char* input;
    std::vector<Run> expected;  // base colour is white (0xffffff)
};

// Packs a colour as 0xRRGGBB so it can be compared with the table's literals. Alpha is left out,
// so the row with #00ff0080 checks only its green; opacity has its own test below.
std::uint32_t ToRgb(Color c) {
    // Rounding matters: a byte divided by 255 and multiplied back can land just under the whole
    // number, and a plain cast would then lose one.
    auto b = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return b(c.r) << 16 | b(c.g) << 8 | b(c.b);
}

TEST(RichText, TagsSplitTheTextIntoStyledRuns) {
    const Case cases[] = {
        {"plain", "Gold 120", {{"Gold 120", 0xffffff}}},
        {"named colour suffix", "1.5<color=yellow>K</color>", {{"1.5", 0xffffff}, {"K", 0xffff00}}},
        {"hex colour", "<color=#FF4040>-3</color> HP", {{"-3", 0xff4040}, {" HP", 0xffffff}}},
        {"lower-case hex with alpha", "<color=#00ff0080>ok</color>", {{"ok", 0x00ff00}}},
        {"quoted value", "<color=\"red\">x</color>", {{"x", 0xff0000}}},
        {"name in capitals", "<COLOR=Orange>o</COLOR>", {{"o", 0xffa500}}},
        {"nested colours",
         "<color=red>a<color=blue>b</color>c</color>d",
         {{"a", 0xff0000}, {"b", 0x0000ff}, {"c", 0xff0000}, {"d", 0xffffff}}},
        {"bold", "<b>WIN</b>!", {{"WIN", 0xffffff, true}, {"!", 0xffffff}}},
        {"italic and size are dropped", "<i>a</i><size=40>b</size>", {{"ab", 0xffffff}}},
        {"unclosed colour runs to the end", "<color=lime>go", {{"go", 0x00ff00}}},
        {"unknown tag stays visible", "<foo>x", {{"<foo>x", 0xffffff}}},
        {"bad colour value stays visible", "<color=#12345>x", {{"<color=#12345>x", 0xffffff}}},
        {"unknown colour name stays visible", "<color=bluish>x", {{"<color=bluish>x", 0xffffff}}},
        {"closing tag with nothing open stays visible", "a</color>b", {{"a</color>b", 0xffffff}}},
        {"lone less-than", "3 < 5", {{"3 < 5", 0xffffff}}},
        {"less-than without a closing bracket", "<color=red", {{"<color=red", 0xffffff}}},
        {"Vietnamese inside a tag",
         "<color=yellow>Lỗi</color> mạng",
         {{"Lỗi", 0xffff00}, {" mạng", 0xffffff}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RichTextRun> runs = ParseRichText(c.input, Color::White());
        // Stops the test on a wrong run count, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(runs.size(), c.expected.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.expected[i].text) << "run " << i;
            EXPECT_EQ(ToRgb(runs[i].color), c.expected[i].rgb) << "run " << i;
            EXPECT_EQ(runs[i].style == FontStyle::Bold, c.expected[i].bold) << "run " << i;
        }
    }
}

TEST(RichText, TagColourKeepsTheTextsFadeAlpha) {
    // A widget group at half opacity must fade coloured runs too.
    std::vector<RichTextRun> runs =
        ParseRichText("a<color=#ff000080>b</color>", Color::White().WithAlpha(0.5f));

    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
    // 0x80 is 128, so the tag's own alpha is 128 / 255. It multiplies the base 0.5 and gives about
    // 0.251; replacing the base alpha would leave the run at about 0.502.
    EXPECT_NEAR(runs[1].color.a, 0.5f * 128 / 255, 1e-6f);
}

TEST(RichText, WithRichTextOffEveryCharacterIsLiteral) {
    RichTextCursor cursor("<b>x</b>", Color::White(), FontStyle::Regular, false);
    std::string seen;
    char32_t cp;
    TextStyleState s;
    // Next returns false at the end of the text. Re-encoding each code point must give the input
    // back, tags included.
    while (cursor.Next(cp, s))
        AppendUtf8(seen, cp);
    EXPECT_EQ(seen, "<b>x</b>");
}

TEST(RichText, StripRemovesOnlyRealTags) {
    // The unknown tag <x> stays, by the same rule that keeps it visible when parsing.
    EXPECT_EQ(StripRichText("<color=yellow>12</color>K <x>"), "12K <x>");
}

TEST(Utf8, MalformedBytesBecomeReplacementCharactersWithoutOverrun) {
    struct Utf8Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    const Utf8Case cases[] = {
        {"Vietnamese", "Việt", U"Việt"},
        {"four-byte", "\xF0\x9F\x8E\x81", U"\U0001F381"},
        {"truncated at the end", std::string("a\xE1\xBB", 3), U"a\uFFFD\uFFFD"},
        {"stray continuation", "\x80x", U"\uFFFDx"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::u32string decoded;
        // DecodeUtf8 moves pos forward itself, so this loop ends only if a malformed byte is
        // consumed too. The expected strings hold one U+FFFD for each bad byte: the cut-off pair
        // E1 BB gives two, and the surrogate's three bytes give three.
        for (std::size_t pos = 0; pos < c.bytes.size();)
            decoded.push_back(DecodeUtf8(c.bytes, pos));
        EXPECT_EQ(decoded, c.expected);
    }
}

TEST(Utf8, EncodingRoundTrips) {
    std::string out;
    for (char32_t cp : {U'A', U'ệ', U'€', U'\U0001F381'})
        AppendUtf8(out, cp);
    // One position runs through the four decodes. The encodings take 1, 3, 3 and 4 bytes, so it
    // must finish at 11, the length of the string.
    std::size_t pos = 0;
    EXPECT_EQ(DecodeUtf8(out, pos), U'A');
    EXPECT_EQ(DecodeUtf8(out, pos), U'ệ');
    EXPECT_EQ(DecodeUtf8(out, pos), U'€');
    EXPECT_EQ(DecodeUtf8(out, pos), U'\U0001F381');
    EXPECT_EQ(pos, out.size());
}

}  // namespace
}  // namespace legion::test
