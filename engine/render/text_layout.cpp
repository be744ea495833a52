/*
 * Breaks text into lines and turns them into positioned glyph quads. ScanLine reads one line at a
 * time and records a copy of the cursor at its start; Measure only totals the results, while
 * Layout stores the lines first, because vertical alignment needs the block height, and then walks
 * each again from its saved cursor. Both passes must add kerning and advances by the same rule, or
 * the drawn width would differ from the width used to break and align.
 */
#include "engine/render/text_layout.h"

#include <cmath>
#include <limits>

namespace legion {

namespace {

// Greater than any real offset, so Layout's test against the line end holds until the text runs
// out.
constexpr std::size_t kToEnd = std::numeric_limits<std::size_t>::max();

// Reads one line from `cursor` (left just after it, at the start of the next line). Returns
// false once the text is used up and the previous line did not end in '\n'.
bool ScanLine(const FontAtlas& fonts, RichTextCursor& cursor, const TextParams& p, float wrapWidth,
              bool& endedByNewline, TextLayout::Line& line) {
    // The copy carries the open tags, so a colour begun on one line continues on the next.
    line.start = cursor;
    line.end = kToEnd;
    line.width = 0;
    // Text ending in '\n' gets a final empty line: "a\n" makes two lines.
    if (cursor.AtEnd() && !endedByNewline)
        return false;
    endedByNewline = false;

    float pen = 0;
    int count = 0;
    char32_t prev = 0;
    FontStyle prevStyle = p.style;
    bool haveBreak = false;
    RichTextCursor afterBreak = cursor;
    float widthAtBreak = 0;
    std::size_t endAtBreak = 0;
    for (;;) {
        RichTextCursor before = cursor;
        char32_t cp;
        TextStyleState s;
        std::size_t at = 0;
        if (!cursor.Next(cp, s, &at)) {
            line.width = pen;
            return true;
        }
        if (cp == '\n') {
            line.end = at;
            line.width = pen;
            endedByNewline = true;
            return true;
        }
        float advance = fonts.Advance(cp, s.style, p.fontSize);
        // No kerning at a line start or across a change of face; Layout repeats this condition.
        if (count > 0 && prevStyle == s.style)
            advance += fonts.Kerning(prev, cp, s.style, p.fontSize);
        // With a width of 80 and characters 10 wide, "aaaa bbbbbb" overflows at the fourth b (80 +
        // 10); the line becomes "aaaa" with width 40 and the cursor returns to the first b. A
        // space never triggers a break, and count > 0 makes every line consume at least one
        // character, so a narrow width cannot stall the loop.
        if (wrapWidth > 0 && count > 0 && cp != ' ' && pen + advance > wrapWidth) {
            if (haveBreak) {
                line.end = endAtBreak;
                line.width = widthAtBreak;
                cursor = afterBreak;
            } else {
                line.end = at;
                line.width = pen;
                // The overflowing letter is already consumed, so go back to before it and any tags
                // in front of it.
                cursor = before;
            }
            return true;
        }
        if (cp == ' ') {
            haveBreak = true;
            widthAtBreak = pen;
            endAtBreak = at;
            afterBreak = cursor;
        }
        pen += advance;
        prev = cp;
        prevStyle = s.style;
        ++count;
    }
}

}  // namespace

Vector2 TextLayout::Measure(const FontAtlas& fonts, std::string_view text, const TextParams& p,
                            float wrapWidth) {
    if (!p.wrap)
        wrapWidth = 0;
    RichTextCursor cursor(text, p.color, p.style, p.richText);
    bool newline = true;  // so that an empty text still yields one line
    Line line{cursor, 0, 0};
    float widest = 0;
    int lines = 0;
    while (ScanLine(fonts, cursor, p, wrapWidth, newline, line)) {
        widest = std::max(widest, line.width);
        ++lines;
    }
    float ascent = fonts.Ascent(p.style, p.fontSize), descent = fonts.Descent(p.style, p.fontSize);
    float lineHeight = fonts.LineHeight(p.style, p.fontSize) * p.lineSpacing;
    // Ascent 24, descent -8 and line height 36 give 32 + 2 * 36 = 104 for three lines.
    return {widest, (ascent - descent) + lineHeight * static_cast<float>(lines - 1)};
}

void TextLayout::Layout(FontAtlas& fonts, std::string_view text, const TextParams& p, Rect box,
                        std::vector<PlacedGlyph>& out) {
    float wrapWidth = p.wrap ? box.width : 0;
    lines_.clear();
    RichTextCursor cursor(text, p.color, p.style, p.richText);
    bool newline = true;
    Line line{cursor, 0, 0};
    while (ScanLine(fonts, cursor, p, wrapWidth, newline, line))
        lines_.push_back(line);

    float ascent = fonts.Ascent(p.style, p.fontSize), descent = fonts.Descent(p.style, p.fontSize);
    float lineHeight = fonts.LineHeight(p.style, p.fontSize) * p.lineSpacing;
    float blockHeight = (ascent - descent) + lineHeight * static_cast<float>(lines_.size() - 1);
    // y runs up, so the block hangs down from top: a 40-high block centred at y 50 starts at 70.
    float top = box.YMax();
    if (p.alignV == TextAlignV::Middle)
        top = box.Center().y + blockHeight * 0.5f;
    if (p.alignV == TextAlignV::Bottom)
        top = box.y + blockHeight;

    float scale = p.fontSize / static_cast<float>(fonts.BakeSize());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        // Whole-pixel baselines and line starts keep stems from straddling pixel edges.
        float baseline = std::round(top - ascent - lineHeight * static_cast<float>(i));
        float x = box.x;
        if (p.alignH == TextAlignH::Center)
            x = box.Center().x - l.width * 0.5f;
        if (p.alignH == TextAlignH::Right)
            x = box.XMax() - l.width;
        float pen = std::round(x);

        RichTextCursor c = l.start;
        char32_t cp, prev = 0;
        TextStyleState s;
        FontStyle prevStyle = p.style;
        std::size_t at = 0;
        int count = 0;
        while (c.Next(cp, s, &at) && at < l.end) {
            if (cp == '\n')
                break;
            if (count > 0 && prevStyle == s.style)
                pen += fonts.Kerning(prev, cp, s.style, p.fontSize);
            const FontAtlas::Glyph& g = fonts.GetGlyph(cp, s.style);
            // A glyph without atlas pixels adds no quad but still moves the pen.
            if (g.atlasWidth > 0) {
                PlacedGlyph pg;
                pg.quad = Rect::MinMax(pen + g.x0 * scale, baseline + g.y0 * scale,
                                       pen + g.x1 * scale, baseline + g.y1 * scale);
                pg.atlasX = g.atlasX;
                pg.atlasY = g.atlasY;
                pg.atlasWidth = g.atlasWidth;
                pg.atlasHeight = g.atlasHeight;
                pg.color = s.color;
                pg.scale = scale;
                out.push_back(pg);
            }
            pen += fonts.Advance(cp, s.style, p.fontSize);
            prev = cp;
            prevStyle = s.style;
            ++count;
        }
    }
}

}  // namespace legion
