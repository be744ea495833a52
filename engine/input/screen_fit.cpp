#include "engine/input/screen_fit.h"

#include <algorithm>

namespace legion {

namespace {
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

Vector2 ScreenFit::PixelsToReference(Vector2 pixels) const {
    return (pixels - offset()) / scale();
}

Vector2 ScreenFit::ReferenceToPixels(Vector2 reference) const {
    return offset() + reference * scale();
}

Rect ScreenFit::ReferenceToPixels(const Rect& r) const {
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
