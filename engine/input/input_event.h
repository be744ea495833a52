// InputEvent: one thing the player (or a script standing in for one) did, in the order it
// happened. The window backend and every injector produce the same events.
#pragma once

#include <cstdint>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"

namespace legion {

// The three moments of a touch (the left mouse button stands in for one).
enum class PointerPhase : std::uint8_t { Down, Move, Up };

enum class InputEventType : std::uint8_t {
    PointerDown,  // a touch begins at `position`
    PointerMove,  // the pointer is now at `position` (held or not)
    PointerUp,    // the touch ends at `position`
    Scroll,       // wheel: `scroll` in notches, y positive away from the user
    KeyDown,
    KeyUp,
    Text,  // typed characters: the UTF-8 bytes are in the module's text arena
};

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    Vector2 position;  // pointer events: pixels, bottom-left origin, y up
    Vector2 scroll;    // Scroll
    KeyCode key = KeyCode::None;
    bool repeat = false;  // KeyDown of a key already held (auto-repeat): not a new press
    std::uint32_t textOffset = 0, textLength = 0;  // Text: bytes in InputModule::TextOf
};

}  // namespace legion
