/*
 * Keeps a value within its range and turns it into anchor positions for the fill and the handle.
 * Code and pointer input both end in Set, which stores the value, moves the visuals and then
 * notifies. Pointer positions first become a 0..1 share of a rectangle, which the normalized
 * setter maps onto the range.
 */
#include "engine/ui/slider.h"

#include <cmath>

namespace legion {

namespace {
bool Horizontal(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
}  // namespace

bool Slider::Set(float v, bool notify) {
    if (std::isnan(v))
        return false;
    // The bounds may be given in either order: minValue 10 and maxValue 0 clamp to 0..10, while
    // normalizedValue still runs from minValue to maxValue.
    float lo = minValue < maxValue ? minValue : maxValue;
    float hi = minValue < maxValue ? maxValue : minValue;
    v = v < lo ? lo : (v > hi ? hi : v);
    if (wholeNumbers)
        v = std::round(v);
    if (v == value_)
        return false;
    // Stored and shown before the event is raised, so a listener that reads value() gets the new
    // one.
    value_ = v;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(v);
    return true;
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int axis = Horizontal(direction) ? 0 : 1;
    bool rev = Reversed(direction);
    if (RectTransform* fill = fillRect.Get()) {
        float& lo = axis == 0 ? fill->anchorMin.x : fill->anchorMin.y;
        float& hi = axis == 0 ? fill->anchorMax.x : fill->anchorMax.y;
        // With t 0.25 the fill spans 0..0.25 of its parent, or 0.75..1 when reversed.
        lo = rev ? 1 - t : 0;
        hi = rev ? 1 : t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        float at = rev ? 1 - t : t;
        (axis == 0 ? handle->anchorMin.x : handle->anchorMin.y) = at;
        (axis == 0 ? handle->anchorMax.x : handle->anchorMax.y) = at;
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    const Transform* area = &transform();
    if (RectTransform* h = handleRect.Get(); h && h->transform().parent())
        area = h->transform().parent();
    else if (RectTransform* f = fillRect.Get(); f && f->transform().parent())
        area = f->transform().parent();
    Rect r;
    UiMapping m;
    ResolveRect(*area, r, m);
    Vector2 local;
    // A mapping that cannot be inverted gives no local point, so the value stays as it is.
    if (!m.InverseApply(screen, local))
        return;
    float t = Horizontal(direction) ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                                    : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    // Reversing mirrors the share: for RightToLeft, a press a quarter of the way from the left
    // edge sets 0.75.
    SetNormalizedValue(Reversed(direction) ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable())
        SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable())
        SetFromPointer(e.position);
}

}  // namespace legion
