/*
 * Flattens an icon into plain UI rectangles in screen pixels, in shape order. Each shape is scaled
 * from the unit square to a centred square, and a turn of the whole icon is split in two: the
 * shape's centre moves around the pivot, and the same angle is added to the shape's own rotation.
 */
#include "engine/render/vector_icon.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace legion {

namespace {

Vector2 Turn(Vector2 v, float degrees) {
    const float a = degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Rectangles that do not meet give zero width or height, not a negative size.
Rect Overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace

int AddIcon(DrawList& out, const VectorIcon& icon, const Rect& rect, Color tint, float rotation,
            Vector2 pivot, int sortingOrder, const std::optional<Rect>& clip) {
    // The unit square becomes the largest square centred in the rectangle.
    const float side = std::min(rect.width, rect.height);
    if (!(side > 0))
        return 0;
    // A 100 by 60 rectangle gives side 60 and an origin 20 pixels in from the left.
    const Vector2 origin{rect.x + (rect.width - side) * 0.5f, rect.y + (rect.height - side) * 0.5f};
    // The pivot is a share of the full rectangle, not of the fitted square.
    const Vector2 turnPoint{rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y};
    const bool turned = std::fabs(rotation) > 1e-3f;
    int added = 0;
    for (const IconShape& s : icon.shapes) {
        const Color color{s.color.r * tint.r, s.color.g * tint.g, s.color.b * tint.b,
                          s.color.a * tint.a};
        // The tint only fades the outline; its red, green and blue stay as authored.
        const Color outline = s.outlineColor.WithAlpha(s.outlineColor.a * tint.a);
        // A shape with neither visible fill nor visible outline is left out of the list and of the
        // returned count.
        if (color.a <= 0 && (s.outline <= 0 || outline.a <= 0))
            continue;
        const float w = s.box.width * side, h = s.box.height * side;
        Vector2 centre = origin + Vector2{(s.box.x + s.box.width * 0.5f) * side,
                                          (s.box.y + s.box.height * 0.5f) * side};
        // Only the centre moves here: at 90 degrees, a centre 10 pixels right of the pivot ends 10
        // above it.
        if (turned)
            centre = turnPoint + Turn(centre - turnPoint, rotation);
        UiRect r;
        r.rect = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        r.color = color;
        r.cornerRadius = s.corner * std::min(w, h);
        r.outlineWidth = s.outline * side;
        r.outlineColor = outline;
        r.fillMethod = s.fillMethod;
        r.fillAmount = s.fillAmount;
        r.fillOrigin = s.fillOrigin;
        r.fillClockwise = s.fillClockwise;
        r.rotation = rotation + s.rotation;
        r.sortingOrder = sortingOrder;
        r.clip = clip;
        if (s.clip && !turned) {
            const Rect own{origin.x + s.clip->x * side, origin.y + s.clip->y * side,
                           s.clip->width * side, s.clip->height * side};
            // The item has a single clip, so the caller's and the shape's are merged into their
            // common area.
            r.clip = clip ? Overlap(*clip, own) : own;
        }
        out.AddRect(r);
        ++added;
    }
    return added;
}

}  // namespace legion
