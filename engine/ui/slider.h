// Slider: a value in a range, shown by a fill rectangle and a handle, that the pointer sets by
// pressing and dragging along it (from the first move; no drag threshold). A non-interactable
// slider (a loading bar) only shows its value.
#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace legion {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
  public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;  // values round to whole numbers
    SliderDirection direction = SliderDirection::LeftToRight;
    // Optional: the fill stretched from the start to the value (its anchors are driven), and
    // the handle placed at the value. The pointer is measured along the handle's parent, else
    // the fill's parent, else the slider itself.
    Weak<RectTransform> fillRect;
    Weak<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to the range (and rounds when wholeNumbers); notifies when the value changes.
    // NaN is ignored.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 along the range.
    float normalizedValue() const {
        return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
    }
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    std::uint8_t pointerCallbacks() const override {
        return kPointerDown | kPointerUp | kPointerDrag;
    }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    bool UsesDragThreshold() const override { return false; }

  private:
    bool Set(float v, bool notify);
    void SetFromPointer(Vector2 screen);
    void UpdateVisuals();

    float value_ = 0;
};

}  // namespace legion
