// UiBatch: turns the UI items of a DrawList into one vertex/index stream in draw order, so a
// renderer draws the whole interface from one upload, in as few draws as it likes (the GL
// renderer draws each run of quads of one kind with its own shader). Shapes are not
// tessellated: each rectangle is one quad whose vertices carry its size, corner radius, outline
// and fill, and the fragment shader cuts the rounded corners, outline and fill edge with
// anti-aliasing. Glyphs are quads into the font atlas (signed distance fields).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/font_atlas.h"
#include "engine/render/text_layout.h"

namespace legion {

// One vertex of the UI stream; the meaning of `local`, `shape` and `fill` depends on whether the
// quad is a rectangle (shape[0] >= 0), a glyph (shape[0] == -1) or a picture (shape[0] == -2).
struct UiVertex {
    float x, y;               // screen pixels, bottom-left origin
    float localX, localY;     // rect: pixels from the rect's centre; glyph: atlas pixels;
                              // picture: normalised coordinates in the picture texture
    std::uint8_t color[4];    // RGBA, display space
    float shape[4];           // rect: half width, half height, corner radius, outline width
                              // glyph: -1, screen pixels per atlas pixel, outline width, spread
    float fill[4];            // rect: FillMethod, amount, origin (1 bottom 2 right 3 top 4 left),
                              //       +1 clockwise / -1 counter-clockwise
    float clip[4];            // screen pixels: x min, y min, x max, y max
    std::uint8_t outline[4];  // outline colour, RGBA
};

class UiBatch {
  public:
    // Rebuilds the stream from `list`'s UI items. `fonts` may be null, which skips texts (their
    // glyphs are baked into it on first use otherwise). `picturePlaces[i]` is where picture i of
    // the list (DrawList::Pictures) sits in the renderer's picture texture, in normalised
    // texture coordinates (x, y of the lower-left corner, width, height); a picture rectangle
    // without a place (beyond the span, or of zero width) is drawn as its plain rectangle.
    void Build(const DrawList& list, FontAtlas* fonts, std::span<const Rect> picturePlaces = {});

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    int QuadCount() const { return static_cast<int>(indices_.size() / 6); }
    int GlyphCount() const { return glyphCount_; }

  private:
    void AddRect(const UiRect& r);
    void AddPicture(const UiRect& r, const Rect& place);
    void AddText(const DrawList& list, const UiText& t, FontAtlas& fonts);
    void AddQuad(const Vector2 corners[4], const UiVertex& common, const Vector2 local[4]);

    struct Order {
        int sortingOrder;
        std::uint32_t sequence;
        bool operator<(const Order& o) const {
            return sortingOrder != o.sortingOrder ? sortingOrder < o.sortingOrder
                                                  : sequence < o.sequence;
        }
    };
    std::vector<Order> order_;
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<PlacedGlyph> glyphs_;
    TextLayout layout_;
    int glyphCount_ = 0;
};

}  // namespace legion
