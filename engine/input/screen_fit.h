// ScreenFit: how the portrait reference screen (1080 × 1920 reference units, the space every UI
// rectangle is authored in) sits in a window of any pixel size.
//
// The reference is scaled uniformly by the largest factor that still fits the window
// (scale = min(pixelWidth / 1080, pixelHeight / 1920)) and centred; the bands left over on the
// two sides of a wide window (or above and below a tall one) are letterbox, outside the UI.
// Both spaces have their origin at the bottom-left and y up:
//
//     pixels    = offset + reference × scale
//     reference = (pixels − offset) / scale
//
// so a 1080 × 1920 window maps one to one, a 540 × 960 one at half scale, and a 1920 × 1080
// landscape window shows the reference 607.5 pixels wide with 656.25-pixel bands on each side.
// A pixel in a band converts to a reference point outside 0..1080 × 0..1920. The bands are not
// empty: a root canvas covers the whole window (canvasArea), so what is anchored to its edges
// sits at the window's edges and a full-screen dim covers the bands too, while everything
// authored inside the reference keeps its size and stays in view at any window shape.
#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace legion {

struct ScreenFit {
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    // The window's drawable size in pixels; values below 1 are read as 1.
    int pixelWidth = 540;
    int pixelHeight = 960;

    // Pixels per reference unit (> 0).
    float scale() const;
    // Pixels from the window's bottom-left corner to the reference screen's bottom-left corner.
    Vector2 offset() const;
    // The reference screen inside the window, in pixels.
    Rect referenceArea() const;

    // The whole window in reference units: the reference screen plus the bands on either side,
    // (0, 0, 1080, 1920) when the window has the reference's shape. A root canvas's rectangle.
    Rect canvasArea() const;

    Vector2 PixelsToReference(Vector2 pixels) const;
    Vector2 ReferenceToPixels(Vector2 reference) const;
    Rect ReferenceToPixels(const Rect& reference) const;
    Rect PixelsToReference(const Rect& pixels) const;
};

}  // namespace legion
