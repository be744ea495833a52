// ScrollRect: a scroll view. Dragging anywhere on it (its own raycast-target graphic, or any
// child that does not take drags itself — a button in the list still takes its tap) moves its
// `content` inside its `viewport`; with Clamped movement the content never leaves the viewport
// (a content smaller than the viewport sits where its pivot puts it). After a drag the content
// glides on (inertia) and slows down, in real time so it also moves while the game is paused.
// The wheel scrolls too. Put a RectMask on the viewport to clip the content to it.
//
// normalizedPosition: 0..1 per axis, (0, 0) with the content's left / bottom edge at the
// viewport's and (1, 1) with its right / top edge at the viewport's — a list that starts at its
// top shows vertical 1. A content no larger than the viewport reads 0 or 1 and does not move.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace legion {

class ScrollRect : public Component, public PointerHandler {
  public:
    enum class MovementType { Unrestricted, Clamped };

    Weak<RectTransform> content;
    Weak<RectTransform> viewport;  // none: this object's own rectangle
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second, 0..1
    float scrollSensitivity = 40.0f;  // reference units per wheel notch
    UiEvent<Vector2> onValueChanged;  // the new normalizedPosition

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    // Content units (its anchoredPosition) per second.
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    std::uint8_t pointerCallbacks() const override { return kPointerDrag | kPointerScroll; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    // The viewport's and the content's rectangles on the reference screen; false without content.
    bool Bounds(Rect& view, Rect& contentRect) const;
    // The mapping of the content's parent (screen deltas back to anchoredPosition units).
    UiMapping ContentParentMap() const;
    // The screen offset that brings the content back inside the viewport (zero when inside or
    // unrestricted).
    Vector2 ClampOffset() const;
    // Sets the content's anchoredPosition, clamped when Clamped; notifies on change.
    void SetContentPosition(Vector2 anchored);
    void SetAxis(int axis, float value);

    bool dragging_ = false;
    Vector2 pointerStart_;  // reference screen
    Vector2 contentStart_;  // anchoredPosition at the drag's start
    Vector2 previousPosition_;
    Vector2 velocity_;
};

}  // namespace legion
