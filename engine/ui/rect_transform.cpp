/*
 * Turns anchors, pivots and sizes into layout rectangles, and Transforms into mappings onto the
 * reference screen. ResolveRect recurses up to the root canvas or topmost object, and
 * ResolveChildRect then adds one level at a time on the way back down. Nothing is cached: size,
 * position and WorldRect walk the chain on each call, so they see field changes at once but cost
 * more in deep trees. SetSize and SetPosition resolve the present state and add only the
 * difference to the fields.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input_module.h"
#include "engine/input/screen_fit.h"
#include "engine/ui/canvas.h"

namespace legion {

namespace {

// With y pointing up this is counter-clockwise: 90 degrees takes (1, 0) to about (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0)
        return v;
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// The turn about z of a local rotation, in degrees. Widgets only turn in the screen plane;
// any tilt out of it is ignored (it cannot be drawn by a flat renderer anyway).
float ZDegrees(const Transform& t) {
    Quaternion q = t.localRotation();
    // The quaternion holds half the angle: a 90 degree turn has z = w = 0.707, atan2 gives 45 and
    // doubling restores 90. The early return also covers w = -1, the same non-rotation, which
    // would otherwise come out as 360 and miss the rotation == 0 shortcuts.
    if (q.z == 0)
        return 0;
    return 2.0f * std::atan2(q.z, q.w) * Mathf::Rad2Deg;
}

bool HasCanvasAbove(const Transform& t) {
    for (const Transform* p = t.parent(); p; p = p->parent())
        if (p->gameObject().GetComponent<Canvas>())
            return true;
    return false;
}

}  // namespace

// What `rt` is laid out against: its parent's rectangle, cut to the safe area when it asks.
static Rect LayoutArea(const RectTransform& rt, const Rect& parentRect,
                       const UiMapping& parentMap) {
    if (!rt.fitSafeArea)
        return parentRect;
    // The safe area is on the screen; the parent's layout space is the screen mapped by
    // parentMap (upright for any panel that holds a screen's widgets).
    const Rect safe = SafeAreaRect();
    Vector2 lo, hi;
    // A zero scale above cannot be inverted, so the whole parent rectangle is used instead.
    if (!parentMap.InverseApply(safe.Min(), lo) || !parentMap.InverseApply(safe.Max(), hi))
        return parentRect;
    // A negative scale swaps the mapped corners, hence the min and max before intersecting.
    return Intersect(parentRect, Rect::MinMax(std::min(lo.x, hi.x), std::min(lo.y, hi.y),
                                              std::max(lo.x, hi.x), std::max(lo.y, hi.y)));
}

Vector2 UiMapping::Apply(Vector2 p) const {
    // The order is scale, turn, shift; InverseApply undoes these steps in reverse.
    return offset + Rotate({scale.x * p.x, scale.y * p.y}, rotation);
}

Rect UiMapping::Apply(const Rect& r) const {
    // Without a turn, two opposite corners determine the result; min and max put them back in
    // order when a scale is negative.
    if (rotation == 0) {
        Vector2 a = Apply(r.Min()), b = Apply(r.Max());
        return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                            std::max(a.y, b.y));
    }
    // Once turned, any corner can be the outermost, so all four are mapped: a 100 by 40 rectangle
    // turned by 90 degrees gets bounds of about 40 by 100.
    Vector2 c[4] = {Apply(r.Min()), Apply(Vector2{r.XMax(), r.y}), Apply(r.Max()),
                    Apply(Vector2{r.x, r.YMax()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

bool UiMapping::InverseApply(Vector2 screen, Vector2& local) const {
    if (scale.x == 0 || scale.y == 0)
        return false;
    Vector2 v = Rotate(screen - offset, -rotation);
    local = {v.x / scale.x, v.y / scale.y};
    return true;
}

// A direction has no place, so unlike InverseApply this leaves the offset out.
Vector2 UiMapping::InverseApplyVector(Vector2 d) const {
    if (scale.x == 0 || scale.y == 0)
        return {};
    Vector2 v = Rotate(d, -rotation);
    return {v.x / scale.x, v.y / scale.y};
}

// With scale 2 and offset 10 outside, scale 3 and offset 5 inside, the result is scale 6 and
// offset 2 * 5 + 10 = 20; the point 1 maps to 26 either way.
UiMapping UiMapping::Then(const UiMapping& inner) const {
    return {{scale.x * inner.scale.x, scale.y * inner.scale.y},
            Apply(inner.offset),
            rotation + inner.rotation};
}

Rect RectTransform::LocalRectInParent(const Rect& parent) const {
    // For a parent 1000 wide from 0, anchors 0.25 and 0.75, sizeDelta -100 and a centred pivot,
    // the span is 250 to 750, the width 400 and the left edge 500 - 200 = 300. With equal anchors
    // the span is 0 and sizeDelta is the size itself.
    float x0 = parent.x + parent.width * anchorMin.x, x1 = parent.x + parent.width * anchorMax.x;
    float y0 = parent.y + parent.height * anchorMin.y, y1 = parent.y + parent.height * anchorMax.y;
    float w = (x1 - x0) + sizeDelta.x, h = (y1 - y0) + sizeDelta.y;
    // The pivot sits at the anchors' pivot-weighted point plus anchoredPosition.
    float px = x0 + (x1 - x0) * pivot.x + anchoredPosition.x;
    float py = y0 + (y1 - y0) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Rect ReferenceScreenRect() {
    // The window of the running world; the bare reference where there is none (a widget built
    // outside any world, a test without input).
    if (World* world = World::TryCurrent())
        if (const InputModule* input = world->GetModule<InputModule>())
            return input->screen().canvasArea();
    return {0, 0, ScreenFit::kReferenceWidth, ScreenFit::kReferenceHeight};
}

Rect SafeAreaRect() {
    if (World* world = World::TryCurrent())
        if (const InputModule* input = world->GetModule<InputModule>())
            return input->screen().safeArea();
    return {0, 0, ScreenFit::kReferenceWidth, ScreenFit::kReferenceHeight};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Spans 0 to 10 and 20 to 30 give x0 = 20 and x1 = 10; the max lifts x1 to 20, so the width is
    // 0 and never negative.
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void ResolveChildRect(const Transform& t, const RectTransform* rt, const Rect& parentRect,
                      const UiMapping& parentMap, Rect& rect, UiMapping& toScreen) {
    // The rectangle stays unscaled and in the same coordinates as the parent's; scale, turn and
    // shift go only into the mapping.
    rect = rt ? rt->LocalRectInParent(LayoutArea(*rt, parentRect, parentMap)) : parentRect;
    Vector2 pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
    Vector2 anchor{rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y};
    Vector3 s = t.localScale();
    Vector3 lp = t.localPosition();
    // own(p) = anchor + lp + R(θ)(s ⊙ (p − anchor)): scale and turn about the pivot, then shift.
    UiMapping own;
    own.scale = {s.x, s.y};
    own.rotation = ZDegrees(t);
    // With the pivot at 100, scale 0.5, no turn and no shift, the offset is 100 - 50 = 50: the
    // pivot stays at 100 while a point at 0 moves to 50.
    own.offset =
        anchor + Vector2{lp.x, lp.y} - Rotate({s.x * anchor.x, s.y * anchor.y}, own.rotation);
    toScreen = parentMap.Then(own);
}

void ResolveRect(const Transform& t, Rect& rect, UiMapping& toScreen) {
    // The recursion stops here with an identity mapping, so a root canvas's own Transform has no
    // effect either.
    if (t.gameObject().GetComponent<Canvas>() && !HasCanvasAbove(t)) {
        rect = ReferenceScreenRect();
        toScreen = {};
        return;
    }
    Rect parentRect;
    UiMapping parentMap;
    if (const Transform* p = t.parent())
        ResolveRect(*p, parentRect, parentMap);
    else
        parentRect = ReferenceScreenRect();
    ResolveChildRect(t, t.gameObject().GetComponent<RectTransform>(), parentRect, parentMap, rect,
                     toScreen);
}

Rect RectTransform::WorldRect() const {
    Rect r;
    UiMapping m;
    ResolveRect(transform(), r, m);
    return m.Apply(r);
}

Vector2 RectTransform::size() const {
    Rect r;
    UiMapping m;
    ResolveRect(transform(), r, m);
    return {r.width, r.height};
}

void RectTransform::SetSize(Vector2 wanted) {
    Vector2 now = size();
    // The size is the anchors' span plus sizeDelta, so the difference carries over one to one: 400
    // wide with sizeDelta -100, wanted 450, gives -50.
    sizeDelta += wanted - now;
}

Vector2 RectTransform::position() const {
    Rect r;
    UiMapping m;
    ResolveRect(transform(), r, m);
    return m.Apply(Vector2{r.x + r.width * pivot.x, r.y + r.height * pivot.y});
}

void RectTransform::SetPosition(Vector2 screen) {
    Rect parentRect = ReferenceScreenRect();
    UiMapping parentMap;
    if (const Transform* p = transform().parent())
        ResolveRect(*p, parentRect, parentMap);
    Vector2 wantedPivot;
    // Under a parent scaled to 0 no layout point matches the target, so the widget stays where it
    // is.
    if (!parentMap.InverseApply(screen, wantedPivot))
        return;
    Vector3 lp = transform().localPosition();
    // ResolveChildRect adds localPosition after layout, so it is taken off the target first. The
    // widget's own scale and turn need no such step, because they leave the pivot in place.
    wantedPivot -= Vector2{lp.x, lp.y};
    Rect r = LocalRectInParent(LayoutArea(*this, parentRect, parentMap));
    Vector2 pivotNow{r.x + r.width * pivot.x, r.y + r.height * pivot.y};
    anchoredPosition += wantedPivot - pivotNow;
}

}  // namespace legion
