// RectTransform: the rectangle of a widget, laid out against its parent's rectangle.
//
// Units are reference-screen units: the root canvas is 1080 × 1920 (portrait), scaled to fit the
// window. Anchors are fractions of the parent's rectangle (0..1); the pivot is a fraction of the
// widget's own rectangle; anchoredPosition is the pivot's offset from the anchor point (when
// both anchors are equal) and sizeDelta the size beyond the anchors' span. The object's
// Transform scale (popups grow from 0 to 1) scales the rectangle about the pivot.
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/vector.h"

namespace legion {

// An axis-aligned rectangle; y grows upwards.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // Fills the parent: anchors at its corners, no size beyond them.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }

    // Where this rectangle lies in its parent's own (unscaled) rectangle.
    Rect LocalRectInParent(const Rect& parent) const;
    // The rectangle on the reference screen, with every scale and offset of the chain applied
    // (a popup panel scaled to 0.5 shows its buttons at half size too).
    Rect WorldRect() const;
    // The size of the rectangle itself, before any scale.
    Vector2 size() const;
};

// Maps a widget's own coordinates to reference-screen units: screen = offset + scale × local.
struct UiMapping {
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};
    Vector2 Apply(Vector2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
    Rect Apply(const Rect& r) const {
        Vector2 a = Apply(r.min());
        return {a.x, a.y, r.width * scale.x, r.height * scale.y};
    }
};

// The rectangle of `t` in its parent's space and the mapping of that space to the screen.
// Objects without a RectTransform fill their parent's rectangle.
void ResolveRect(const Transform& t, Rect& rectInParentSpace, UiMapping& toScreen);

}  // namespace legion
