// Button: a click. Slider comes with this header too, since the scene builders reach both
// through it.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_event.h"

namespace legion {

class Button : public Selectable {
  public:
    UiEvent<> onClick;

    // What a pointer click does when the button is interactable. Scenarios and the bot tap
    // through the event system instead (EventSystem::TapObject), so that a covered button is
    // not pressed by accident.
    void Click() {
        if (IsInteractable())
            onClick.Invoke();
    }

    std::uint8_t pointerCallbacks() const override {
        return kPointerDown | kPointerUp | kPointerClick;
    }
    void OnPointerClick(const PointerEventData&) override { Click(); }
};

}  // namespace legion
