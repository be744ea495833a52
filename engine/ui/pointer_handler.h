// PointerHandler and KeyboardHandler: what a component implements (next to Component) to take
// pointer or keyboard events from the EventSystem.
//
// Routing: the pointer hits the top-most raycast-target Graphic under it (see event_system.h);
// each kind of event then goes to the nearest component, on that object or above it, that
// handles that kind — so a button inside a scroll view takes the click while the scroll view
// takes the drag. Keyboard events go to the selected object (the last selectable pressed).
//
//     class Joystick : public Component, public PointerHandler {
//         std::uint8_t pointerCallbacks() const override { return kPointerDown | kPointerDrag; }
//         void OnPointerDown(const PointerEventData& e) override { start_ = e.position; }
//         void OnDrag(const PointerEventData& e) override { Steer(e.position - start_); }
//     };
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"

namespace legion {

class GameObject;

// What a handler is told. Positions and deltas are reference-screen units.
struct PointerEventData {
    Vector2 position;       // where the pointer is now
    Vector2 pressPosition;  // where the touch began
    Vector2 delta;          // since the previous pointer event
    Vector2 scrollDelta;    // wheel notches (scroll events)
    bool dragging = false;
    GameObject* pressedObject = nullptr;  // the object the touch began on (hit graphic's)
};

class PointerHandler {
  public:
    static constexpr std::uint8_t kPointerDown = 1, kPointerUp = 2, kPointerClick = 4,
                                  kPointerDrag = 8, kPointerScroll = 16;

    virtual ~PointerHandler() = default;
    // Which events this handler takes (a mask of the constants above). Down and up go together
    // to the handler that took the down.
    virtual std::uint8_t pointerCallbacks() const = 0;

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Down and up on the same handler, with no drag taken by another one in between.
    virtual void OnPointerClick(const PointerEventData&) {}
    // Whether a click would do something now; the event system reports only those (a
    // non-interactable button still swallows the tap but does not report it).
    virtual bool AcceptsClick() const { return true; }
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnScroll(const PointerEventData&) {}
    // False: the drag starts with the first move (sliders follow the finger at once); true:
    // only once the pointer has left the press point by the event system's dragThreshold.
    virtual bool UsesDragThreshold() const { return true; }
};

class KeyboardHandler {
  public:
    virtual ~KeyboardHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // `repeat`: the key is held and the system repeats it.
    virtual void OnKeyDown(KeyCode, bool /*repeat*/) {}
    virtual void OnTextInput(std::string_view /*utf8*/) {}
};

}  // namespace legion
