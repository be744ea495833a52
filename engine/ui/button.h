// Selectable widgets: Button (a click), Slider (a value in a range). A widget that is not
// interactable ignores the pointer but still covers what lies under it.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"

namespace legion {

class Selectable : public Component {
public:
    bool interactable = true;
    Weak<Graphic> targetGraphic;  // tinted when not interactable
};

class Button : public Selectable {
public:
    UiEvent<> onClick;

    // What a pointer click does; also used by scenarios and the bot through the event system.
    void Click() {
        if (interactable && isActiveAndEnabled()) onClick.Invoke();
    }
};

class Slider : public Selectable {
public:
    float minValue = 0, maxValue = 1;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) {
        v = v < minValue ? minValue : (v > maxValue ? maxValue : v);
        if (v == value_) return;
        value_ = v;
        onValueChanged.Invoke(v);
    }
    // 0..1 along the range.
    float normalizedValue() const {
        return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
    }

private:
    float value_ = 0;
};

}  // namespace legion
