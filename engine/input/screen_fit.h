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
//
// A phone's notch, rounded corners and home indicator take strips off the window's edges: the
// safe insets say how many pixels at each edge, and safeArea() is the window less those strips,
// in reference units. Widgets that hug the edges lay out against it (RectTransform::
// fitSafeArea); backgrounds, dims and the 3D view still fill the whole window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace legion {

// Pixels taken off each edge of the window by the device (0 on a desktop window).
struct SafeInsets {
    float top = 0, bottom = 0, left = 0, right = 0;

    bool operator==(const SafeInsets&) const = default;
};

// Reads "T,B,L,R": four numbers of pixels, each from 0 to 10000, in the order top, bottom, left,
// right (the order a phone reports them in). On a malformed text it returns nothing and says
// what is wrong in `error`, without naming where the text came from (the caller knows that).
std::optional<SafeInsets> ParseSafeInsets(std::string_view text, std::string& error);

struct ScreenFit {
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    // The window's drawable size in pixels; values below 1 are read as 1.
    int pixelWidth = 540;
    int pixelHeight = 960;
    SafeInsets safeInsets;

    // Pixels per reference unit (> 0).
    float scale() const;
    // Pixels from the window's bottom-left corner to the reference screen's bottom-left corner.
    Vector2 offset() const;
    // The reference screen inside the window, in pixels.
    Rect referenceArea() const;

    // The whole window in reference units: the reference screen plus the bands on either side,
    // (0, 0, 1080, 1920) when the window has the reference's shape. A root canvas's rectangle.
    Rect canvasArea() const;
    // The window less its safe insets, in reference units: canvasArea() on a window without
    // any. Insets that would leave less than a pixel either way are scaled down in proportion
    // so that a pixel remains (the layout never turns inside out).
    Rect safeArea() const;

    Vector2 PixelsToReference(Vector2 pixels) const;
    Vector2 ReferenceToPixels(Vector2 reference) const;
    Rect ReferenceToPixels(const Rect& reference) const;
    Rect PixelsToReference(const Rect& pixels) const;
};

}  // namespace legion
