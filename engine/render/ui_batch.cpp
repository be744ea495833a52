/*
 * Turns a draw list's UI entries into one vertex and index buffer, in painting order. Build sorts
 * the entries and sends each to AddRect, AddPicture or AddText, which all end in AddQuad. The
 * three kinds share one vertex layout, and shape[0] tells them apart: a positive half-width for a
 * rectangle, -1 for a glyph, -2 for a picture. The local coordinates change meaning with it, from
 * offsets around the centre to positions in the glyph atlas or the picture's place. Buffers are
 * cleared, not replaced, so their capacity carries over between builds.
 */
#include "engine/render/ui_batch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace legion {

namespace {

void PackColor(Color c, std::uint8_t out[4]) {
    auto b = [](float v) {
        return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
    };
    out[0] = b(c.r);
    out[1] = b(c.g);
    out[2] = b(c.b);
    out[3] = b(c.a);
}

void SetClip(const std::optional<Rect>& clip, float out[4]) {
    if (clip) {
        out[0] = clip->XMin();
        out[1] = clip->YMin();
        out[2] = clip->XMax();
        out[3] = clip->YMax();
    } else {
        // Without a clip the bounds lie far outside the screen, so each vertex can carry a clip
        // rectangle in the same form.
        constexpr float kFar = 1e9f;
        out[0] = out[1] = -kFar;
        out[2] = out[3] = kFar;
    }
}

// Rotates the four corners of `r` by `degrees` about the pivot (normalised within `r`).
void Corners(const Rect& r, float degrees, Vector2 pivot, Vector2 out[4]) {
    out[0] = {r.XMin(), r.YMin()};
    out[1] = {r.XMax(), r.YMin()};
    out[2] = {r.XMax(), r.YMax()};
    out[3] = {r.XMin(), r.YMax()};
    if (degrees == 0)
        return;
    // Positive angles turn counter-clockwise with y up: at 90 degrees an offset of (1, 0) becomes
    // (0, 1).
    float a = degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    Vector2 p{r.x + pivot.x * r.width, r.y + pivot.y * r.height};
    for (int i = 0; i < 4; ++i) {
        Vector2 d = out[i] - p;
        out[i] = p + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
    }
}

Vector2 RotateAbout(Vector2 q, Vector2 p, float c, float s) {
    Vector2 d = q - p;
    return p + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
}

// Resolves Default by method: Left for horizontal, Bottom for vertical and Top otherwise. The code
// is the enumerator's own number, so reordering FillOrigin changes the vertex data.
float OriginCode(FillMethod method, FillOrigin origin) {
    if (origin == FillOrigin::Default) {
        switch (method) {
            case FillMethod::Horizontal:
                origin = FillOrigin::Left;
                break;
            case FillMethod::Vertical:
                origin = FillOrigin::Bottom;
                break;
            default:
                origin = FillOrigin::Top;
                break;
        }
    }
    return static_cast<float>(static_cast<int>(origin));
}

}  // namespace

void UiBatch::Build(const DrawList& list, FontAtlas* fonts, std::span<const Rect> picturePlaces) {
    vertices_.clear();
    indices_.clear();
    order_.clear();
    glyphCount_ = 0;
    auto entries = list.UiEntries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        order_.push_back({entries[i].sortingOrder, static_cast<std::uint32_t>(i)});
    // Keys are unique (sequence breaks ties), so an in-place sort is deterministic and, unlike
    // stable_sort, needs no scratch allocation.
    std::sort(order_.begin(), order_.end());
    for (const Order& o : order_) {
        const DrawList::UiEntry& e = entries[o.sequence];
        if (e.kind == DrawList::UiKind::Rect) {
            const UiRect& r = list.Rects()[e.index];
            // A negative picture wraps to a huge index here, so the sign is tested before this
            // value is used. A picture with no place, or with one of zero width, is drawn as a
            // plain rectangle.
            const auto picture = static_cast<std::size_t>(r.picture);
            if (r.picture >= 0 && picture < picturePlaces.size() &&
                picturePlaces[picture].width > 0)
                AddPicture(r, picturePlaces[picture]);
            else
                AddRect(r);
        } else if (fonts) {
            AddText(list, list.Texts()[e.index], *fonts);
        }
    }
}

// Corners and local must use the same order, starting bottom-left and going round
// counter-clockwise. The indices then cut the quad along one diagonal: the second quad in the
// buffer gets 4, 5, 6 and 4, 6, 7.
void UiBatch::AddQuad(const Vector2 corners[4], const UiVertex& common, const Vector2 local[4]) {
    auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        UiVertex v = common;
        v.x = corners[i].x;
        v.y = corners[i].y;
        v.localX = local[i].x;
        v.localY = local[i].y;
        vertices_.push_back(v);
    }
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UiBatch::AddRect(const UiRect& r) {
    if (r.rect.width <= 0 || r.rect.height <= 0)
        return;
    // Without a bottom colour both ends of the gradient are equal. A transparent fill is still
    // drawn if it has a visible outline.
    Color bottom = r.bottomColor.value_or(r.color);
    bool hasOutline = r.outlineWidth > 0 && r.outlineColor.a > 0;
    if (r.color.a <= 0 && bottom.a <= 0 && !hasOutline)
        return;
    if (r.fillMethod != FillMethod::None && r.fillAmount <= 0)
        return;

    float hw = r.rect.width * 0.5f, hh = r.rect.height * 0.5f;
    UiVertex common{};
    common.shape[0] = hw;
    common.shape[1] = hh;
    // The radius stops at the shorter half-side: 100 by 40 with radius 30 gives 20.
    common.shape[2] = Mathf::Clamp(r.cornerRadius, 0, std::min(hw, hh));
    common.shape[3] = std::max(r.outlineWidth, 0.0f);
    common.fill[0] = static_cast<float>(static_cast<int>(r.fillMethod));
    common.fill[1] = Mathf::Clamp01(r.fillAmount);
    common.fill[2] = OriginCode(r.fillMethod, r.fillOrigin);
    common.fill[3] = r.fillClockwise ? 1.0f : -1.0f;
    SetClip(r.clip, common.clip);
    PackColor(r.outlineColor, common.outline);

    Vector2 corners[4];
    Corners(r.rect, r.rotation, r.pivot, corners);
    const Vector2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    // Read before AddQuad appends, so that the colours can be written to the four new vertices.
    auto base = static_cast<std::uint32_t>(vertices_.size());
    AddQuad(corners, common, local);
    // Vertical gradient: bottom corners take the bottom colour.
    for (std::uint32_t i = 0; i < 4; ++i)
        PackColor(i < 2 ? bottom : r.color, vertices_[base + i].color);
}

void UiBatch::AddPicture(const UiRect& r, const Rect& place) {
    if (r.rect.width <= 0 || r.rect.height <= 0 || r.color.a <= 0)
        return;
    UiVertex common{};
    common.shape[0] = -2;
    PackColor(r.color, common.color);
    SetClip(r.clip, common.clip);
    Vector2 corners[4];
    Corners(r.rect, r.rotation, r.pivot, corners);
    // The lower y of the place goes to the bottom corners, the reverse of what AddText does with
    // glyph rows.
    const Vector2 local[4] = {{place.x, place.y},
                              {place.x + place.width, place.y},
                              {place.x + place.width, place.y + place.height},
                              {place.x, place.y + place.height}};
    AddQuad(corners, common, local);
}

void UiBatch::AddText(const DrawList& list, const UiText& t, FontAtlas& fonts) {
    std::string_view text = list.TextOf(t);
    if (text.empty() || t.params.fontSize <= 0)
        return;
    bool hasShadow = t.shadowColor.a > 0;
    bool hasOutline = t.outlineWidth > 0 && t.outlineColor.a > 0;
    // Colour tags cannot bring the text back, since their alpha is multiplied by this one.
    if (t.params.color.a <= 0 && !hasShadow && !hasOutline)
        return;

    glyphs_.clear();
    layout_.Layout(fonts, text, t.params, t.rect, glyphs_);
    float a = t.rotation * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    // Glyphs turn about the pivot of the whole text rectangle, so the block rotates as one piece.
    Vector2 pivot{t.rect.x + t.pivot.x * t.rect.width, t.rect.y + t.pivot.y * t.rect.height};

    auto emit = [&](const PlacedGlyph& g, Vector2 offset, Color fill, Color outline,
                    float outlineWidth) {
        UiVertex common{};
        PackColor(fill, common.color);
        PackColor(outline, common.outline);
        common.shape[0] = -1;
        common.shape[1] = g.scale;
        common.shape[2] = outlineWidth;
        common.shape[3] = static_cast<float>(fonts.Spread());
        SetClip(t.clip, common.clip);
        Rect q = g.quad;
        q.x += offset.x;
        q.y += offset.y;
        Vector2 corners[4] = {
            {q.XMin(), q.YMin()}, {q.XMax(), q.YMin()}, {q.XMax(), q.YMax()}, {q.XMin(), q.YMax()}};
        if (t.rotation != 0)
            for (Vector2& p : corners)
                p = RotateAbout(p, pivot, c, s);
        // Atlas rows run downwards from the glyph's top, screen y runs up.
        float ax0 = static_cast<float>(g.atlasX), ax1 = ax0 + static_cast<float>(g.atlasWidth);
        float ay0 = static_cast<float>(g.atlasY), ay1 = ay0 + static_cast<float>(g.atlasHeight);
        const Vector2 local[4] = {{ax0, ay1}, {ax1, ay1}, {ax1, ay0}, {ax0, ay0}};
        AddQuad(corners, common, local);
    };

    // All shadows go in before any glyph of this text, so no shadow covers a neighbouring letter.
    // Fill and outline both take the shadow colour, which keeps coloured runs out of it, and only
    // the pass below counts glyphs.
    if (hasShadow) {
        for (const PlacedGlyph& g : glyphs_)
            emit(g, t.shadowOffset, t.shadowColor, t.shadowColor, hasOutline ? t.outlineWidth : 0);
    }
    for (const PlacedGlyph& g : glyphs_) {
        emit(g, {0, 0}, g.color, t.outlineColor, hasOutline ? t.outlineWidth : 0);
        ++glyphCount_;
    }
}

}  // namespace legion
