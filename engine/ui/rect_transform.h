// RectTransform: the rectangle of a widget, laid out against its parent's rectangle.
//
// Units are reference-screen units: the 1080 × 1920 portrait reference is fitted into the window
// (see engine/input/screen_fit.h) and a root canvas is the whole window in those units, whatever
// its own RectTransform says: the reference itself in a window of its shape, wider or taller
// than it in any other. Anchors are fractions of the parent's rectangle (0..1); the pivot
// is a fraction of the widget's own rectangle; anchoredPosition is the pivot's offset from the
// anchors' pivot-weighted point and sizeDelta the size beyond the anchors' span.
//
// On top of that layout, the object's Transform places the widget the way tweens animate it:
// its local scale scales the rectangle (and everything below it) about the pivot, its local
// rotation about z turns it counter-clockwise about the pivot (degrees; a spinning wheel and its
// labels), and its local position is an extra offset in the parent's units (a shake, a punch).
// Transform::position() of a widget is therefore NOT its place on the screen: use
// RectTransform::position() / SetPosition() for that (fly-in icons that travel to a counter).
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace legion {

// Maps a widget's layout coordinates to reference-screen units:
//     screen = offset + R(rotation) × (scale ⊙ local)
// Composition multiplies scales and adds rotations, which is exact while the scales above a
// rotated widget are uniform (the only case the game uses).
struct UiMapping {
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};
    float rotation = 0;  // degrees, counter-clockwise

    Vector2 Apply(Vector2 p) const;
    // The axis-aligned bounds of the mapped rectangle.
    Rect Apply(const Rect& r) const;
    // The layout point that maps to `screen`; false (and `local` unchanged) when a scale is 0,
    // so a popup grown from nothing covers nothing.
    bool InverseApply(Vector2 screen, Vector2& local) const;
    // This mapping applied after `inner`: Then(inner).Apply(p) == Apply(inner.Apply(p)).
    UiMapping Then(const UiMapping& inner) const;
    // A direction (a drag delta) in screen units back into layout units; zero when degenerate.
    Vector2 InverseApplyVector(Vector2 screenDelta) const;
};

class RectTransform : public Component {
  public:
    using KindFamily = RectTransform;
    static constexpr ComponentKind kKind = ComponentKind::RectTransform;
    RectTransform() { AddKind(kKind); }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    // Lays the rectangle out against the window's safe area (ScreenFit::safeArea, where a
    // notch or a home indicator covers nothing) cut to the parent's rectangle, instead of the
    // parent's rectangle itself. Set on the panel that holds a screen's edge-anchored widgets;
    // the dims and backgrounds beside it keep filling the whole window.
    bool fitSafeArea = false;

    // Fills the parent: anchors at its corners, no size beyond them.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }
    void SetAnchoredPosition(Vector2 p) { anchoredPosition = p; }
    void SetSizeDelta(Vector2 s) { sizeDelta = s; }

    // Where this rectangle lies in its parent's own (unscaled) rectangle.
    Rect LocalRectInParent(const Rect& parent) const;
    // The rectangle on the reference screen, with every scale, turn and offset of the chain
    // applied (axis-aligned bounds when turned; a popup panel scaled to 0.5 shows its buttons at
    // half size too).
    Rect WorldRect() const;
    // The size of the rectangle itself, before any scale.
    Vector2 size() const;
    // Sets sizeDelta so that the rectangle has `size` in its parent as it is now.
    void SetSize(Vector2 size);
    // The pivot's place on the reference screen.
    Vector2 position() const;
    // Moves anchoredPosition so that the pivot lands on `screen` (reference units).
    void SetPosition(Vector2 screen);
};

// The rectangle of `t` in layout space and the mapping of that space to the screen. Objects
// without a RectTransform fill their parent's rectangle; a root canvas (an object with a Canvas
// and no Canvas above it) is the reference screen itself, unmoved by anything above it.
void ResolveRect(const Transform& t, Rect& rectInLayoutSpace, UiMapping& toScreen);

// One step of ResolveRect: `t`'s rectangle and mapping from its parent's. `rt` is t's
// RectTransform or nullptr. The walkers that visit whole canvases use it so that drawing, hit
// testing and WorldRect agree to the last bit.
void ResolveChildRect(const Transform& t, const RectTransform* rt, const Rect& parentRect,
                      const UiMapping& parentMap, Rect& rect, UiMapping& toScreen);

// A root canvas's rectangle: the current world's window in reference units
// (ScreenFit::canvasArea); the reference screen (0, 0, 1080, 1920) without a world or input.
Rect ReferenceScreenRect();
// The current world's safe area in reference units (ScreenFit::safeArea); the same as
// ReferenceScreenRect() when the device takes nothing off the edges.
Rect SafeAreaRect();

// True for a point on the rectangle's edge too (a full-screen cover owns its last pixel row).
inline bool ContainsInclusive(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}
// The overlap of two rectangles (zero-sized when they do not overlap).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace legion
