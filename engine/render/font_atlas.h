// FontAtlas: the UI's two font faces (regular and bold) and a glyph atlas of signed-distance
// fields built from them with stb_truetype.
//
//     std::string error;
//     auto fonts = FontAtlas::Load(FontAtlas::kDefaultRegular, FontAtlas::kDefaultBold, error);
//     if (!fonts) LogError(error);              // names the file and what is wrong with it
//     float w = fonts->Advance(U'Ệ', FontStyle::Regular, 32);
//
// Metrics (advances, kerning, ascent) come straight from the font files and never need a
// bitmap, so text measurement works headless and costs no baking. Glyph bitmaps are baked on
// first use (GetGlyph) into a single-channel atlas that grows when full; a renderer uploads the
// rows that changed (DirtyRows) and calls MarkUploaded. One distance field per glyph serves every
// size, so a 20 px label and a 90 px title both stay sharp. Everything the game writes is covered:
// DejaVu Sans has Latin, Latin Extended and the Vietnamese precomposed letters (U+1EA0–U+1EF9).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/rich_text.h"

namespace legion {

struct FontAtlasSettings {
    // Size (pixels per em, like every text size here) at which the distance fields are baked;
    // larger keeps
    // fine diacritics stacked on capitals (Ấ, Ổ) crisp at big sizes but fills the atlas sooner.
    int bakeSize = 40;
    // Distance-field spread in atlas pixels on each side of an outline: the widest text outline
    // at bake size.
    int spread = 6;
    int atlasWidth = 1024;
    int initialAtlasHeight = 512;
    int maxAtlasHeight = 4096;
};

class FontAtlas {
  public:
    static constexpr const char* kDefaultRegular =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDefaultBold =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // A baked glyph. The quad is relative to the pen on the baseline, y up, in pixels at bake
    // size (scale by size / BakeSize()). atlasWidth 0 means nothing to draw (a space).
    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int atlasX = 0, atlasY = 0, atlasWidth = 0, atlasHeight = 0;
    };

    // Loads both faces. `bold` may be empty or unreadable: bold text then uses the regular face.
    // Returns nullptr and sets `error` (naming the file) when the regular face cannot be used.
    static std::unique_ptr<FontAtlas> Load(const std::filesystem::path& regular,
                                           const std::filesystem::path& bold, std::string& error,
                                           const FontAtlasSettings& settings = {});
    // Same, from font file bytes; `name` labels error messages.
    static std::unique_ptr<FontAtlas> FromMemory(std::vector<std::uint8_t> regular,
                                                 std::vector<std::uint8_t> bold,
                                                 const std::string& name, std::string& error,
                                                 const FontAtlasSettings& settings = {});
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Text sizes are pixels per em (the font's design square), as authored UI sizes are.
    // Vertical metrics in pixels for text of `sizePx` (ascent above the baseline, descent below
    // it as a negative number, line height = ascent - descent + line gap).
    float Ascent(FontStyle style, float sizePx) const;
    float Descent(FontStyle style, float sizePx) const;
    float LineHeight(FontStyle style, float sizePx) const;
    // Horizontal advance of `cp` and the kerning between two neighbours, in pixels. A code point
    // the font lacks measures as the glyph drawn in its place (U+FFFD, else '?').
    float Advance(char32_t cp, FontStyle style, float sizePx) const;
    float Kerning(char32_t left, char32_t right, FontStyle style, float sizePx) const;
    bool HasGlyph(char32_t cp, FontStyle style) const;

    // The baked glyph of `cp`, baking it now if needed. Returns an empty glyph once the atlas is
    // at its maximum size and full (the text then shows a gap instead of failing).
    const Glyph& GetGlyph(char32_t cp, FontStyle style);

    int BakeSize() const { return settings_.bakeSize; }
    int Spread() const { return settings_.spread; }
    int Width() const { return settings_.atlasWidth; }
    int Height() const { return height_; }
    // Width × Height bytes, row 0 first; 128 is the outline, larger is inside.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Rows [first, last) changed since MarkUploaded (first == last: nothing). `Revision` grows
    // whenever the atlas is resized, which needs a full re-upload.
    int DirtyFirstRow() const { return dirtyFirst_; }
    int DirtyLastRow() const { return dirtyLast_; }
    int Revision() const { return revision_; }
    void MarkUploaded();
    int BakedGlyphCount() const { return static_cast<int>(glyphs_.size()); }

  private:
    struct Face;
    FontAtlas() = default;
    const Face& FaceFor(FontStyle style) const;
    // The glyph index drawn for `cp`: its own, else the replacement character, else '?'.
    int GlyphIndex(const Face& face, char32_t cp) const;
    bool Reserve(int w, int h, int& x, int& y);

    FontAtlasSettings settings_;
    std::unique_ptr<Face> regular_;
    std::unique_ptr<Face> bold_;  // null: bold uses regular
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    std::vector<std::uint8_t> pixels_;
    int height_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int dirtyFirst_ = 0, dirtyLast_ = 0;
    int revision_ = 0;
    bool full_ = false;
    Glyph empty_;
};

}  // namespace legion
