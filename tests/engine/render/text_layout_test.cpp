/*
 * Checks how text is measured and placed, and how the font atlas behind it supplies metrics and
 * glyph cells. The layout tests share the atlas from Fonts() and work out their expected sizes
 * from its own ascent, descent, advance and kerning values, so they don't depend on fixed pixel
 * numbers for one font. Measure returns a size, while Layout fills a list of placed quads; several
 * cases run both on the same text. The atlas tests that need special limits or broken input load
 * their own atlas.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/engine/render/font_fixture.h"

namespace legion::test {
namespace {

using test::Fonts;

// The default of 32 matches the literal 32 passed to the metric calls in the tests, so a change
// here has to be made there too.
TextParams Params(float size = 32) {
    TextParams p;
    p.fontSize = size;
    return p;
}

// Adds up a line's width without using the layout code: each glyph's advance, plus the kerning of
// each neighbouring pair. The first character has no left neighbour and so no kerning.
float AdvanceOf(std::u32string_view s, float size) {
    float w = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i > 0)
            w += Fonts().Kerning(s[i - 1], s[i], FontStyle::Regular, size);
        w += Fonts().Advance(s[i], FontStyle::Regular, size);
    }
    return w;
}

// Counts lines that hold glyphs by the distinct height buckets of their quads. At size 32 a bucket
// is 25.6 pixels high, less than a line, so letters of like height on one line share a bucket
// while the next line falls into another. A line without glyphs isn't counted.
int LineCount(const std::vector<PlacedGlyph>& glyphs, float size) {
    // Baselines differ by a line height; bucket quads by their top edge.
    std::set<int> rows;
    for (const PlacedGlyph& g : glyphs)
        rows.insert(static_cast<int>(g.quad.YMax() / (size * 0.8f)));
    return static_cast<int>(rows.size());
}

TEST(TextLayout, SingleLineWidthIsTheSumOfAdvancesAndKerning) {
    Vector2 size = TextLayout::Measure(Fonts(), "AVATAR To", Params());

    EXPECT_NEAR(size.x, AdvanceOf(U"AVATAR To", 32), 1e-3f);
    float unkerned = 0;
    for (char32_t c : std::u32string_view(U"AVATAR To"))
        unkerned += Fonts().Advance(c, FontStyle::Regular, 32);
    // The sum above would also match if kerning were zero throughout. Requiring the line to be
    // more than 2 pixels narrower than the bare advances shows that kerning is really applied.
    EXPECT_LT(size.x, unkerned - 2);  // "AV", "VA", "AT", "To" pull together
    // Descent is negative, below the baseline, so subtracting it adds the part under the line to
    // the part above it.
    float line = Fonts().Ascent(FontStyle::Regular, 32) - Fonts().Descent(FontStyle::Regular, 32);
    EXPECT_NEAR(size.y, line, 1e-3f);
}

TEST(TextLayout, TagsTakeNoWidth) {
    EXPECT_FLOAT_EQ(TextLayout::Measure(Fonts(), "1.5<color=yellow>K</color>", Params()).x,
                    TextLayout::Measure(Fonts(), "1.5K", Params()).x);
}

TEST(TextLayout, LineCountFollowsNewlinesAndWrapping) {
    struct Case {
        const char* name;
        const char* text;
        bool wrap;
        float width;
        int lines;
    };
    float word = AdvanceOf(U"bbbb", 32);
    float space = AdvanceOf(U" ", 32);
    // Widths are built from measured words plus one spare pixel, so rounding can't push an exact
    // fit onto the next line. Twelve letters in a box four letters wide give three lines; two
    // words and a space fit on the first line, which leaves the third word for a second.
    const Case cases[] = {
        {"empty text still has a line", "", false, 0, 1},
        {"newline", "a\nb", false, 0, 2},
        {"trailing newline opens an empty line", "a\n", false, 0, 2},
        {"no wrap keeps one line", "bbbb bbbb bbbb", false, word, 1},
        {"wraps at spaces", "bbbb bbbb bbbb", true, word * 2 + space + 1, 2},
        {"one word per line", "bbbb bbbb bbbb", true, word + 1, 3},
        {"long word breaks between letters", "bbbbbbbbbbbb", true, word + 1, 3},
        {"wrap and newline together", "bbbb bbbb\nbbbb", true, word + 1, 3},
    };
    float ascent = Fonts().Ascent(FontStyle::Regular, 32);
    float descent = Fonts().Descent(FontStyle::Regular, 32);
    float lineHeight = Fonts().LineHeight(FontStyle::Regular, 32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextParams p = Params();
        p.wrap = c.wrap;
        Vector2 m = TextLayout::Measure(Fonts(), c.text, p, c.width);
        // The first line takes ascent minus descent and each further line adds one line height, so
        // three lines measure that first height plus two line heights. Even empty text has the
        // height of one line.
        EXPECT_NEAR(m.y, ascent - descent + lineHeight * (c.lines - 1), 1e-3f);
        if (c.wrap) {
            EXPECT_LE(m.x, c.width);
        }

        TextLayout layout;
        std::vector<PlacedGlyph> glyphs;
        // Rows with width 0 don't wrap, and Layout still needs a real box, so they get one 1000
        // pixels wide.
        layout.Layout(Fonts(), c.text, p, Rect(0, 0, c.width > 0 ? c.width : 1000, 500), glyphs);
        if (*c.text) {
            // The empty line after a trailing newline adds height but has no glyphs. "a\n"
            // therefore measures two lines while only one can be counted from the quads.
            int visibleLines = c.lines - (std::string_view(c.text).ends_with('\n') ? 1 : 0);
            EXPECT_EQ(LineCount(glyphs, 32), visibleLines);
        }
    }
}

TEST(TextLayout, AlignmentShiftsLinesInsideTheBox) {
    TextLayout layout;
    const Rect box(100, 200, 400, 120);
    float width = TextLayout::Measure(Fonts(), "Cấp 12", Params()).x;
    auto firstGlyphX = [&](TextAlignH h) {
        std::vector<PlacedGlyph> glyphs;
        TextParams p = Params();
        p.alignH = h;
        layout.Layout(Fonts(), "Cấp 12", p, box, glyphs);
        // The quad's left edge includes the glyph's padding and side bearing. Those are the same
        // for each alignment, so the checks below compare differences from the left-aligned
        // position, where they cancel out.
        return glyphs.at(0).quad.x;
    };

    float left = firstGlyphX(TextAlignH::Left);
    EXPECT_NEAR(firstGlyphX(TextAlignH::Center) - left, (box.width - width) / 2, 1.0f);
    EXPECT_NEAR(firstGlyphX(TextAlignH::Right) - left, box.width - width, 1.0f);
}

TEST(TextLayout, VerticalAlignmentPlacesTheBlockAtTopMiddleOrBottom) {
    TextLayout layout;
    const Rect box(0, 100, 300, 200);
    float ascent = Fonts().Ascent(FontStyle::Regular, 32);
    float descent = Fonts().Descent(FontStyle::Regular, 32);
    // The quad of 'H' sits on the baseline; its bottom (minus the distance-field padding) tells
    // where the baseline went.
    auto baseline = [&](TextAlignV v) {
        std::vector<PlacedGlyph> glyphs;
        TextParams p = Params();
        p.alignV = v;
        layout.Layout(Fonts(), "H", p, box, glyphs);
        const PlacedGlyph& g = glyphs.at(0);
        return g.quad.y + Fonts().Spread() * g.scale;
    };

    EXPECT_NEAR(baseline(TextAlignV::Top), box.YMax() - ascent, 1.5f);
    EXPECT_NEAR(baseline(TextAlignV::Bottom), box.y - descent, 1.5f);
    // The block is centred as a whole: start at the box's middle, go up half the block's height to
    // its top, then down by the ascent to reach the baseline.
    EXPECT_NEAR(baseline(TextAlignV::Middle), box.Center().y + (ascent - descent) / 2 - ascent,
                1.5f);
}

TEST(TextLayout, RichTextColoursAndBoldReachTheGlyphs) {
    TextLayout layout;
    std::vector<PlacedGlyph> glyphs;
    TextParams p = Params();
    p.color = Color::White().WithAlpha(0.5f);

    layout.Layout(Fonts(), "a<color=red>b</color><b>c</b>", p, Rect(0, 0, 500, 100), glyphs);

    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].color, Color::White().WithAlpha(0.5f));
    // The tag sets the red, and the base colour's half opacity still applies to it.
    EXPECT_EQ(glyphs[1].color, Color::Hex(0xff0000, 0.5f));
    EXPECT_EQ(glyphs[2].color, Color::White().WithAlpha(0.5f));
    // Bold 'c' comes from the bold face, a different atlas cell from a regular 'c'.
    const FontAtlas::Glyph& regular = Fonts().GetGlyph(U'c', FontStyle::Regular);
    // Two different cells may share a column or a row, so the glyphs count as the same only when
    // both coordinates match.
    EXPECT_FALSE(glyphs[2].atlasX == regular.atlasX && glyphs[2].atlasY == regular.atlasY);
}

TEST(TextLayout, SpacesAndNewlinesPlaceNoQuads) {
    TextLayout layout;
    std::vector<PlacedGlyph> glyphs;
    layout.Layout(Fonts(), " a b\n c ", Params(), Rect(0, 0, 500, 100), glyphs);
    EXPECT_EQ(glyphs.size(), 3u);
}

TEST(FontAtlas, EveryVietnameseLetterHasAGlyphInBothFaces) {
    const char32_t letters[] =
        U"ăâđêôơưĂÂĐÊÔƠƯáàảãạấầẩẫậắằẳẵặéèẻẽẹếềểễệíìỉĩịóòỏõọốồổỗộớờởỡợ"
        U"úùủũụứừửữựýỳỷỹỵẤẦẨẪẬẮẰẲẴẶẾỀỂỄỆỐỒỔỖỘỚỜỞỠỢỨỪỬỮỰ";
    for (const char32_t* p = letters; *p; ++p) {
        for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
            EXPECT_TRUE(Fonts().HasGlyph(*p, style)) << "U+" << std::hex << static_cast<int>(*p);
            // Having a glyph in the font isn't enough; a width above zero shows that it was also
            // drawn into the atlas, since a glyph that found no room comes back with width 0.
            EXPECT_GT(Fonts().GetGlyph(*p, style).atlasWidth, 0);
        }
    }
}

TEST(FontAtlas, CodePointTheFontLacksMeasuresAndDrawsAsTheReplacement) {
    char32_t missing = U'\u4E00';  // no CJK in the game's font
    ASSERT_FALSE(Fonts().HasGlyph(missing, FontStyle::Regular));
    EXPECT_FLOAT_EQ(Fonts().Advance(missing, FontStyle::Regular, 20),
                    Fonts().Advance(U'\uFFFD', FontStyle::Regular, 20));
    EXPECT_GT(Fonts().GetGlyph(missing, FontStyle::Regular).atlasWidth, 0);
}

TEST(FontAtlas, GrowsWhenFullThenStopsBakingInsteadOfFailing) {
    std::string error;
    FontAtlasSettings small;
    // The limits are tiny on purpose: the atlas starts at 64 by 64, may grow once to 128 high, and
    // then has no room left for the 58 characters from 'A' to 'z'.
    small.atlasWidth = 64;
    small.initialAtlasHeight = 64;
    small.maxAtlasHeight = 128;
    auto fonts = FontAtlas::Load(FontAtlas::kDefaultRegular, "", error, small);
    ASSERT_TRUE(fonts) << error;

    int revision = fonts->Revision();
    bool grew = false, ranOut = false;
    for (char32_t cp = U'A'; cp <= U'z'; ++cp) {
        const FontAtlas::Glyph& g = fonts->GetGlyph(cp, FontStyle::Regular);
        grew = grew || fonts->Height() > 64;
        ranOut = ranOut || g.atlasWidth == 0;
        // Checked after each glyph, because the height can change during the loop and a cell must
        // lie inside the atlas as it is at that moment.
        ASSERT_LE(g.atlasY + g.atlasHeight, fonts->Height());
    }

    EXPECT_TRUE(grew);
    EXPECT_GT(fonts->Revision(), revision);
    EXPECT_TRUE(ranOut);
    EXPECT_EQ(fonts->Height(), 128);
    EXPECT_EQ(fonts->Pixels().size(), 64u * 128u);
}

TEST(FontAtlas, UnreadableOrInvalidFontFileIsAnErrorNamingIt) {
    std::string error;
    EXPECT_FALSE(FontAtlas::Load("/nonexistent/Font.ttf", "", error));
    EXPECT_NE(error.find("/nonexistent/Font.ttf"), std::string::npos);

    error.clear();
    // 200 equal bytes are no font, so this fails on the content, where the case above fails on
    // opening the file. The name passed in has to appear in the message because there is no path
    // to report.
    std::vector<std::uint8_t> junk(200, 0x41);
    EXPECT_FALSE(FontAtlas::FromMemory(junk, {}, "junk.ttf", error));
    EXPECT_NE(error.find("junk.ttf"), std::string::npos);
}

TEST(FontAtlas, MissingBoldFaceFallsBackToRegular) {
    std::string error;
    // A missing bold file isn't an error, unlike a missing regular one: loading succeeds and bold
    // text uses the regular metrics.
    auto fonts = FontAtlas::Load(FontAtlas::kDefaultRegular, "/nonexistent/Bold.ttf", error);
    ASSERT_TRUE(fonts) << error;
    EXPECT_FLOAT_EQ(fonts->Advance('W', FontStyle::Bold, 30),
                    fonts->Advance('W', FontStyle::Regular, 30));
}

}  // namespace
}  // namespace legion::test
