// TextLayout: places the glyphs of a UI text in its rectangle — lines broken at '\n' and, when
// wrapping, at spaces (a word longer than the width breaks between letters), each line aligned,
// the block aligned vertically, rich-text tags applied. Measure uses the same line breaking, so
// what UI layout measures is what is drawn.
//
//     TextLayout layout;                       // keep one: it reuses its buffers
//     Vector2 size = TextLayout::Measure(fonts, "Lỗi kết nối", params, 400);
//     layout.Layout(fonts, text, params, rect, glyphs);   // appends PlacedGlyph entries
//
// All positions are screen pixels, y up (bottom-left origin), like every UI coordinate.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/font_atlas.h"

namespace legion {

enum class TextAlignH : std::uint8_t { Left, Center, Right };
enum class TextAlignV : std::uint8_t { Top, Middle, Bottom };

struct TextParams {
    float fontSize = 32;  // pixels per em
    Color color = Color::White();
    FontStyle style = FontStyle::Regular;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    bool richText = true;
    bool wrap = false;         // break lines to the rectangle's width
    float lineSpacing = 1.0f;  // multiple of the font's line height
};

// One glyph ready to draw: its quad on screen and where its distance field is in the atlas.
struct PlacedGlyph {
    Rect quad;  // screen pixels
    int atlasX = 0, atlasY = 0, atlasWidth = 0, atlasHeight = 0;
    Color color;
    float scale = 1;  // screen pixels per atlas pixel
};

class TextLayout {
  public:
    // Size of the laid-out block: the widest line and the height from the first line's ascent
    // to the last line's descent. An empty text still has the height of one line. `wrapWidth`
    // <= 0 (or params.wrap false) breaks at '\n' only.
    static Vector2 Measure(const FontAtlas& fonts, std::string_view text, const TextParams& params,
                           float wrapWidth = 0);

    // Appends the visible glyphs of `text` laid out in `box` to `out`; bakes glyphs that are not
    // in the atlas yet. Text that does not fit overflows the box (it is not cut).
    void Layout(FontAtlas& fonts, std::string_view text, const TextParams& params, Rect box,
                std::vector<PlacedGlyph>& out);

    struct Line {
        RichTextCursor start;
        std::size_t end;  // byte offset of the first character not on this line
        float width;      // pixels
    };

  private:
    std::vector<Line> lines_;
};

}  // namespace legion
