/*
 * Measures text from font tables and bakes glyph distance fields on demand into one growing byte
 * atlas. Both loading routes end in FromMemory, which builds the faces and a zeroed atlas.
 * GetGlyph looks in the cache first, then bakes, asks Reserve for a place, copies the rows in and
 * widens the dirty range. A renderer reads that range and the revision, uploads, then calls
 * MarkUploaded; calling it earlier would lose pending rows.
 */
#include "engine/render/font_atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

// stb_truetype is compiled into this file only (static functions), so no other library that
// also carries it can clash with ours at link time.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace legion {

// Font files are trusted content (the system's DejaVu package or files we ship): stb_truetype
// checks the table directory but does not defend against a deliberately malformed font.
struct FontAtlas::Face {
    std::vector<std::uint8_t> bytes;  // stbtt_fontinfo points into these
    stbtt_fontinfo info{};
    float emScale = 0;    // font units to pixels for text of size 1 (size = the em square)
    float bakeScale = 0;  // font units to pixels at bake size
    int ascent = 0, descent = 0, lineGap = 0;  // font units
    int fallbackGlyph = 0;
};

namespace {

bool ReadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // An empty file still counts as read; the size check in makeFace turns it down later.
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::filesystem::path& regular,
                                           const std::filesystem::path& bold, std::string& error,
                                           const FontAtlasSettings& settings) {
    std::vector<std::uint8_t> regularBytes, boldBytes;
    if (!ReadFile(regular, regularBytes)) {
        error = "font file '" + regular.string() + "': cannot be read";
        return nullptr;
    }
    // The result is ignored because a file that cannot be opened leaves boldBytes empty, which
    // FromMemory takes as having no bold face.
    if (!bold.empty())
        ReadFile(bold, boldBytes);  // optional: falls back to regular
    return FromMemory(std::move(regularBytes), std::move(boldBytes), regular.string(), error,
                      settings);
}

std::unique_ptr<FontAtlas> FontAtlas::FromMemory(std::vector<std::uint8_t> regular,
                                                 std::vector<std::uint8_t> bold,
                                                 const std::string& name, std::string& error,
                                                 const FontAtlasSettings& settings) {
    if (settings.bakeSize < 4 || settings.spread < 1 || settings.atlasWidth < 64 ||
        settings.initialAtlasHeight < 64 || settings.maxAtlasHeight < settings.initialAtlasHeight) {
        error = "font atlas for '" + name +
                "': settings out of range (bakeSize >= 4, spread >= 1,"
                " atlas at least 64 × 64 and maxAtlasHeight >= initialAtlasHeight)";
        return nullptr;
    }
    auto makeFace = [&](std::vector<std::uint8_t> bytes) -> std::unique_ptr<Face> {
        if (bytes.size() < 12)
            return nullptr;
        auto face = std::make_unique<Face>();
        // The bytes move into the heap-allocated Face before stbtt_InitFont, since info keeps a
        // pointer into them; moving the unique_ptr afterwards leaves that pointer valid.
        face->bytes = std::move(bytes);
        int offset = stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset))
            return nullptr;
        stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
        face->emScale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
        face->bakeScale = face->emScale * static_cast<float>(settings.bakeSize);
        face->fallbackGlyph = stbtt_FindGlyphIndex(&face->info, 0xFFFD);
        // Index 0 is stb_truetype's answer for a missing glyph. If '?' is missing too, the
        // fallback stays 0, the font's own missing-glyph shape.
        if (face->fallbackGlyph == 0)
            face->fallbackGlyph = stbtt_FindGlyphIndex(&face->info, '?');
        return face;
    };
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    atlas->settings_ = settings;
    atlas->regular_ = makeFace(std::move(regular));
    if (!atlas->regular_) {
        error = "font file '" + name + "': not a TrueType/OpenType font stb_truetype can read";
        return nullptr;
    }
    // A bold face that fails to parse leaves bold_ null without setting error.
    if (!bold.empty())
        atlas->bold_ = makeFace(std::move(bold));
    atlas->height_ = settings.initialAtlasHeight;
    atlas->pixels_.assign(static_cast<std::size_t>(settings.atlasWidth) * atlas->height_, 0);
    // The whole atlas starts dirty, so the first upload also covers the zeroed rows.
    atlas->dirtyFirst_ = 0;
    atlas->dirtyLast_ = atlas->height_;
    return atlas;
}

FontAtlas::~FontAtlas() = default;

const FontAtlas::Face& FontAtlas::FaceFor(FontStyle style) const {
    return style == FontStyle::Bold && bold_ ? *bold_ : *regular_;
}

int FontAtlas::GlyphIndex(const Face& face, char32_t cp) const {
    int g = stbtt_FindGlyphIndex(&face.info, static_cast<int>(cp));
    return g != 0 ? g : face.fallbackGlyph;
}

float FontAtlas::Ascent(FontStyle style, float sizePx) const {
    const Face& f = FaceFor(style);
    return static_cast<float>(f.ascent) * sizePx * f.emScale;
}

float FontAtlas::Descent(FontStyle style, float sizePx) const {
    const Face& f = FaceFor(style);
    return static_cast<float>(f.descent) * sizePx * f.emScale;
}

float FontAtlas::LineHeight(FontStyle style, float sizePx) const {
    const Face& f = FaceFor(style);
    return static_cast<float>(f.ascent - f.descent + f.lineGap) * sizePx * f.emScale;
}

float FontAtlas::Advance(char32_t cp, FontStyle style, float sizePx) const {
    const Face& f = FaceFor(style);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&f.info, GlyphIndex(f, cp), &advance, &bearing);
    // In a font of 2048 units per em, an advance of 1024 at size 32 comes to 1024 × 32 / 2048 = 16
    // pixels.
    return static_cast<float>(advance) * sizePx * f.emScale;
}

float FontAtlas::Kerning(char32_t left, char32_t right, FontStyle style, float sizePx) const {
    const Face& f = FaceFor(style);
    int k = stbtt_GetGlyphKernAdvance(&f.info, GlyphIndex(f, left), GlyphIndex(f, right));
    return static_cast<float>(k) * sizePx * f.emScale;
}

bool FontAtlas::HasGlyph(char32_t cp, FontStyle style) const {
    // Asks the face directly instead of through GlyphIndex, whose fallback would hide a missing
    // glyph.
    return stbtt_FindGlyphIndex(&FaceFor(style).info, static_cast<int>(cp)) != 0;
}

// Packs glyphs left to right on shelves, each as tall as its tallest glyph plus the gap. In a
// 1024-wide atlas with shelfX_ at 1000, a glyph 30 wide needs 1031, so it opens a new shelf below.
bool FontAtlas::Reserve(int w, int h, int& x, int& y) {
    constexpr int kGap = 1;  // keeps bilinear filtering from bleeding between neighbours
    if (w + kGap > settings_.atlasWidth)
        return false;
    if (shelfX_ + w + kGap > settings_.atlasWidth) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    while (shelfY_ + h + kGap > height_) {
        if (height_ * 2 > settings_.maxAtlasHeight)
            return false;
        height_ *= 2;
        // The width is fixed and rows are stored one after another, so growing only appends rows:
        // baked pixels and their atlas coordinates stay put. Coordinates divided by the height do
        // change.
        pixels_.resize(static_cast<std::size_t>(settings_.atlasWidth) * height_, 0);
        ++revision_;
        dirtyFirst_ = 0;
        dirtyLast_ = height_;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kGap;
    shelfHeight_ = std::max(shelfHeight_, h + kGap);
    return true;
}

const FontAtlas::Glyph& FontAtlas::GetGlyph(char32_t cp, FontStyle style) {
    // Keyed by the face really used, so without a bold face both styles share one baked glyph. Bit
    // 24 lies above the largest Unicode code point, 0x10FFFF, and cannot collide with it.
    FontStyle faceStyle = style == FontStyle::Bold && bold_ ? FontStyle::Bold : FontStyle::Regular;
    std::uint32_t key =
        static_cast<std::uint32_t>(cp) | (faceStyle == FontStyle::Bold ? (1u << 24) : 0u);
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return it->second;
    // Tested after the lookup, so glyphs baked earlier are still served. The flag is not reset,
    // which saves baking a field for each new glyph only to find no room.
    if (full_)
        return empty_;

    const Face& f = FaceFor(faceStyle);
    int index = GlyphIndex(f, cp);
    Glyph glyph;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The outline is 128 and values change by 128 / spread per pixel: at spread 6 that is about
    // 21.3, reaching 0 six pixels outside.
    unsigned char* sdf =
        stbtt_GetGlyphSDF(&f.info, f.bakeScale, index, settings_.spread, 128,
                          128.0f / static_cast<float>(settings_.spread), &w, &h, &xoff, &yoff);
    // A glyph without a bitmap skips this block but is still cached below with atlasWidth 0, so it
    // is not baked again.
    if (sdf && w > 0 && h > 0) {
        int x = 0, y = 0;
        if (!Reserve(w, h, x, y)) {
            stbtt_FreeSDF(sdf, nullptr);
            full_ = true;
            return empty_;
        }
        for (int row = 0; row < h; ++row)
            std::copy_n(sdf + static_cast<std::size_t>(row) * w, w,
                        pixels_.begin() +
                            static_cast<std::ptrdiff_t>(
                                static_cast<std::size_t>(y + row) * settings_.atlasWidth + x));
        glyph.atlasX = x;
        glyph.atlasY = y;
        glyph.atlasWidth = w;
        glyph.atlasHeight = h;
        // stb gives the top-left offset with y down; the quad is y up from the baseline.
        glyph.x0 = static_cast<float>(xoff);
        glyph.x1 = static_cast<float>(xoff + w);
        // Negating flips the axis: yoff -30 with h 40 gives y1 = 30 and y0 = -10, a glyph reaching
        // 10 pixels below the baseline.
        glyph.y1 = static_cast<float>(-yoff);
        glyph.y0 = static_cast<float>(-(yoff + h));
        // An empty range must be replaced, not merged: after MarkUploaded it is [0, 0), and
        // merging rows 100 to 140 would give [0, 140).
        if (dirtyFirst_ == dirtyLast_) {
            dirtyFirst_ = y;
            dirtyLast_ = y + h;
        } else {
            dirtyFirst_ = std::min(dirtyFirst_, y);
            dirtyLast_ = std::max(dirtyLast_, y + h);
        }
    }
    if (sdf)
        stbtt_FreeSDF(sdf, nullptr);
    // References to unordered_map elements survive rehashing, so glyphs returned earlier stay
    // valid as more are added.
    return glyphs_.emplace(key, glyph).first->second;
}

void FontAtlas::MarkUploaded() {
    dirtyFirst_ = 0;
    dirtyLast_ = 0;
}

}  // namespace legion
