/*
 * Scrolls a content widget by writing its anchoredPosition. Drags, the wheel and inertia go
 * through SetContentPosition, which moves the content, asks ClampOffset for a correction and
 * converts that from screen units to the units of the content's parent; the normalized setters
 * compute their move in SetAxis. OnBeginDrag records the start that OnDrag measures from, while
 * LateUpdate samples the velocity during the drag and coasts on it afterwards. Both writing paths
 * invoke onValueChanged only if the position differs at the end.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/time.h"

namespace legion {

namespace {
float AxisValue(Vector2 v, int a) {
    return a == 0 ? v.x : v.y;
}
float& AxisRef(Vector2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float Min(const Rect& r, int a) {
    return a == 0 ? r.x : r.y;
}
float Size(const Rect& r, int a) {
    return a == 0 ? r.width : r.height;
}
}  // namespace

// Both rectangles come back as screen bounds, so they compare directly whatever scales lie between
// them. Without a viewport this object's own rectangle serves; without content the outputs stay
// untouched.
bool ScrollRect::Bounds(Rect& view, Rect& contentRect) const {
    const RectTransform* c = content.Get();
    if (!c)
        return false;
    if (const RectTransform* v = viewport.Get()) {
        view = v->WorldRect();
    } else {
        Rect r;
        UiMapping m;
        ResolveRect(transform(), r, m);
        view = m.Apply(r);
    }
    contentRect = c->WorldRect();
    return true;
}

UiMapping ScrollRect::ContentParentMap() const {
    Rect r;
    UiMapping m;
    if (const RectTransform* c = content.Get())
        if (const Transform* p = c->transform().parent())
            ResolveRect(*p, r, m);
    return m;
}

Vector2 ScrollRect::ClampOffset() const {
    Rect view, c;
    if (movementType == MovementType::Unrestricted || !Bounds(view, c))
        return {};
    Vector2 pivot = content.Get()->pivot;
    Vector2 offset;
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical))
            continue;
        float cmin = Min(c, a), cmax = cmin + Size(c, a);
        float vmin = Min(view, a), vmax = vmin + Size(view, a);
        // A content smaller than the viewport is treated as viewport-sized about its pivot.
        float excess = (vmax - vmin) - (cmax - cmin);
        // For a viewport 0 to 500 and content 100 to 400 with pivot 0, the excess is 200 and the
        // range becomes 100 to 600, so the offset is -100 and the content rests at 0. With pivot 1
        // it rests against 500.
        if (excess > 0) {
            cmin -= excess * AxisValue(pivot, a);
            cmax += excess * (1 - AxisValue(pivot, a));
        }
        // The content now spans at least the viewport, so a gap can open on one side only. The
        // tolerance keeps rounding noise from counting as a correction, which would stop the
        // coasting.
        if (cmin > vmin + 0.001f)
            AxisRef(offset, a) = vmin - cmin;
        else if (cmax < vmax - 0.001f)
            AxisRef(offset, a) = vmax - cmax;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 anchored) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    Vector2 before = c->anchoredPosition;
    if (!horizontal)
        anchored.x = before.x;
    if (!vertical)
        anchored.y = before.y;
    c->anchoredPosition = anchored;
    // ClampOffset reads the position just written, so the assignment has to come first.
    Vector2 fix = ClampOffset();
    if (fix.x != 0 || fix.y != 0) {
        Vector2 local = ContentParentMap().InverseApplyVector(fix);
        c->anchoredPosition += local;
        // An axis that was corrected has hit its limit and must not keep coasting against it.
        if (local.x != 0)
            velocity_.x = 0;
        if (local.y != 0)
            velocity_.y = 0;
    }
    if (c->anchoredPosition != before)
        onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect view, c;
    if (!Bounds(view, c))
        return {};
    Vector2 out;
    for (int a = 0; a < 2; ++a) {
        float hidden = Size(c, a) - Size(view, a);
        // With the viewport at 0 to 500 and content at -300 to 700, 500 units are hidden and the
        // value is 300 / 500 = 0.6. When nothing is hidden, only 0 or 1 comes out.
        AxisRef(out, a) = hidden <= 0.001f ? (Min(view, a) > Min(c, a) ? 1.0f : 0.0f)
                                           : (Min(view, a) - Min(c, a)) / hidden;
    }
    return out;
}

void ScrollRect::SetAxis(int axis, float value) {
    Rect view, c;
    if (!Bounds(view, c) || std::isnan(value))
        return;
    float hidden = Size(c, axis) - Size(view, axis);
    if (hidden <= 0)
        return;
    // Inverts normalizedPosition: 0.6 with 500 hidden puts the content's lower bound 300 below the
    // viewport's.
    float wantedMin = Min(view, axis) - value * hidden;
    Vector2 screenDelta;
    AxisRef(screenDelta, axis) = wantedMin - Min(c, axis);
    Vector2 local = ContentParentMap().InverseApplyVector(screenDelta);
    RectTransform* rt = content.Get();
    Vector2 before = rt->anchoredPosition;
    AxisRef(rt->anchoredPosition, axis) += AxisRef(local, axis);
    if (rt->anchoredPosition != before)
        onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    // Each axis notifies for itself, so listeners can be called twice, the first time with only x
    // applied.
    SetAxis(0, value.x);
    SetAxis(1, value.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetAxis(0, value);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetAxis(1, value);
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c || !isActiveAndEnabled())
        return;
    dragging_ = true;
    velocity_ = {};
    // From the press point, not where the drag threshold was passed: the content stays under
    // the finger, and a scripted drag moves it by exactly its length.
    pointerStart_ = e.pressPosition;
    contentStart_ = previousPosition_ = c->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_)
        return;
    // Measuring from the start of the drag, not adding up deltas, lets the content meet the finger
    // again after it was pulled past a limit.
    Vector2 local = ContentParentMap().InverseApplyVector(e.position - pointerStart_);
    SetContentPosition(contentStart_ + local);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    // Turning the wheel away from the user shows what is above: the content moves down.
    Vector2 delta{e.scrollDelta.x * scrollSensitivity, -e.scrollDelta.y * scrollSensitivity};
    // A view that scrolls only sideways takes the vertical wheel: one notch at sensitivity 20
    // gives delta.y = -20 and so delta.x = 20.
    if (!vertical && horizontal && delta.x == 0)
        delta.x = -delta.y;
    StopMovement();
    SetContentPosition(c->anchoredPosition + ContentParentMap().InverseApplyVector(delta));
}

void ScrollRect::OnDisable() {
    // Otherwise a drag or coasting cut off here would resume when the component is enabled again.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    float dt = Time::unscaledDeltaTime();
    if (!c || dt <= 0)
        return;
    Vector2 pos = c->anchoredPosition;
    if (dragging_) {
        if (inertia) {
            Vector2 now = (pos - previousPosition_) / dt;
            // The velocity moves towards the latest sample by a share of dt * 10, a fifth at 0.02
            // s, capped at 1 so that a long frame cannot overshoot. A finger held still thus
            // drains it before release.
            float k = dt * 10 > 1 ? 1.0f : dt * 10;
            velocity_ = velocity_ + (now - velocity_) * k;
        }
        previousPosition_ = pos;
        return;
    }
    if (!inertia || (velocity_.x == 0 && velocity_.y == 0))
        return;
    // The rate is the share of speed left after one second, independent of frame rate: 0.25 over
    // 0.5 s keeps half. Negative rates count as 0, since pow of a negative base with a fractional
    // exponent is NaN.
    float keep = std::pow(decelerationRate < 0 ? 0.0f : decelerationRate, dt);
    velocity_ *= keep;
    // Decay alone only approaches zero, so speeds below 1 unit per second are cut to end the
    // coasting.
    if (std::fabs(velocity_.x) < 1)
        velocity_.x = 0;
    if (std::fabs(velocity_.y) < 1)
        velocity_.y = 0;
    SetContentPosition(pos + velocity_ * dt);
    previousPosition_ = c->anchoredPosition;
}

}  // namespace legion
