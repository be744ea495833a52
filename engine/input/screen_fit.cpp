/*
 * Converts between window pixels and reference units. Everything derives from scale() and
 * offset(), which are recomputed from the pixel size on each call, so nothing cached can go stale
 * after a resize. The area functions build a rectangle in pixels and, for the canvas and safe
 * areas, convert it to reference units. ParseSafeInsets stands apart and reads the insets from
 * text.
 */
#include "engine/input/screen_fit.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace legion {

namespace {
// The floor of 1 keeps scale() above zero, which the divisions in PixelsToReference rely on.
float Width(const ScreenFit& s) {
    return static_cast<float>(std::max(s.pixelWidth, 1));
}
float Height(const ScreenFit& s) {
    return static_cast<float>(std::max(s.pixelHeight, 1));
}
}  // namespace

float ScreenFit::scale() const {
    return std::min(Width(*this) / kReferenceWidth, Height(*this) / kReferenceHeight);
}

Vector2 ScreenFit::offset() const {
    float s = scale();
    // Half of the leftover on each axis: a 1080 × 2400 window has scale 1 and offset (0, 240), so
    // canvasArea() starts at y = -240 and is 2400 high.
    return {(Width(*this) - kReferenceWidth * s) * 0.5f,
            (Height(*this) - kReferenceHeight * s) * 0.5f};
}

Rect ScreenFit::referenceArea() const {
    Vector2 o = offset();
    float s = scale();
    return {o.x, o.y, kReferenceWidth * s, kReferenceHeight * s};
}

Rect ScreenFit::canvasArea() const {
    return PixelsToReference(Rect{0, 0, Width(*this), Height(*this)});
}

Rect ScreenFit::safeArea() const {
    const float w = Width(*this), h = Height(*this);
    float left = std::max(safeInsets.left, 0.0f), right = std::max(safeInsets.right, 0.0f);
    float top = std::max(safeInsets.top, 0.0f), bottom = std::max(safeInsets.bottom, 0.0f);
    // Keep at least one pixel of window between opposite insets.
    if (left + right > w - 1) {
        // Shrinks both sides by the same factor: with w = 101, left 150 and right 50, k is 0.5,
        // giving 75 and 25 and leaving one pixel.
        const float k = std::max(w - 1, 0.0f) / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > h - 1) {
        const float k = std::max(h - 1, 0.0f) / (top + bottom);
        top *= k;
        bottom *= k;
    }
    return PixelsToReference(Rect{left, bottom, w - left - right, h - top - bottom});
}

std::optional<SafeInsets> ParseSafeInsets(std::string_view text, std::string& error) {
    constexpr float kMaxInset = 10000;
    float values[4] = {};
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        // The fourth part takes the rest of the text, so a fifth number leaves a comma in it and
        // fails the check below.
        const std::size_t comma = i < 3 ? text.find(',', at) : text.size();
        if (comma == std::string_view::npos) {
            error = "needs four numbers T,B,L,R (pixels at the top, bottom, left and right)";
            return std::nullopt;
        }
        const std::string_view part = text.substr(at, comma - at);
        float v = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // The end test rejects trailing characters such as "12px". from_chars also accepts "nan",
        // which would pass both range comparisons, hence isfinite. It skips no leading spaces, so
        // "1, 2,3,4" is refused.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() ||
            !std::isfinite(v) || v < 0 || v > kMaxInset) {
            error = "'" + std::string(part) +
                    "' is not a number of pixels from 0 to 10000 (T,B,L,R: top, bottom, left, "
                    "right)";
            return std::nullopt;
        }
        values[i] = v;
        at = comma + 1;
    }
    return SafeInsets{values[0], values[1], values[2], values[3]};
}

Vector2 ScreenFit::PixelsToReference(Vector2 pixels) const {
    return (pixels - offset()) / scale();
}

Vector2 ScreenFit::ReferenceToPixels(Vector2 reference) const {
    return offset() + reference * scale();
}

Rect ScreenFit::ReferenceToPixels(const Rect& r) const {
    // Only the corner takes the offset; width and height are lengths and are just scaled.
    Vector2 p = ReferenceToPixels(r.Min());
    float s = scale();
    return {p.x, p.y, r.width * s, r.height * s};
}

Rect ScreenFit::PixelsToReference(const Rect& r) const {
    Vector2 p = PixelsToReference(r.Min());
    float s = scale();
    return {p.x, p.y, r.width / s, r.height / s};
}

}  // namespace legion
