// Selectable: the base of every widget the player acts on (buttons, sliders, toggles, dropdowns,
// text fields). A widget that is not interactable — its own flag, or a CanvasGroup above it —
// ignores the pointer but still covers what lies under it, so a tap on a greyed-out button goes
// nowhere. Its target graphic is tinted by state when drawn (pressed darker, disabled greyed and
// half transparent); the graphic's own colour is never changed, so code that sets it keeps it.
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace legion {

enum class SelectableTransition { None, ColorTint };

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerHandler {
  public:
    using KindFamily = Selectable;
    static constexpr ComponentKind kKind = ComponentKind::Selectable;
    Selectable() { AddKind(kKind); }

    bool interactable = true;
    Weak<Graphic> targetGraphic;  // tinted by state when drawn
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;

    void SetInteractable(bool value) { interactable = value; }
    // Interactable, active and enabled, and every CanvasGroup above allows interaction.
    bool IsInteractable() const;
    // Pressed by the pointer now (between its down and up).
    bool isPressed() const { return pressed_; }
    // The tint for the target graphic; `groupsAllowInteraction` is what the CanvasGroups above
    // say (the draw walk knows it already).
    Color TintFor(bool groupsAllowInteraction) const;

    std::uint8_t pointerCallbacks() const override { return kPointerDown | kPointerUp; }
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override { pressed_ = false; }
    bool AcceptsClick() const override { return IsInteractable(); }
    void OnDisable() override { pressed_ = false; }

  protected:
    bool pressed_ = false;
};

// Multiplies two colours component-wise (a tint applied to a colour).
constexpr Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace legion
