// What the window tells the game each frame, in the engine's own terms (no SDL type appears):
// the left mouse button stands in for a touch, so the game is written for touch only.
//
// Pointer positions are in drawable pixels — the same pixels the renderer draws and Camera
// converts — with the origin at the BOTTOM-LEFT of the frame and y up, at the centre of the
// pixel under the cursor. On a high-DPI display the drawable has more pixels than the window
// has points; positions are scaled accordingly.
#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace legion {

enum class WindowEventType : std::uint8_t {
    PointerDown,  // left button pressed (a touch begins)
    PointerMove,  // the cursor moved, pressed or not (see PointerState::held)
    PointerUp,    // left button released, or focus lost while pressed (a touch ends)
    Scroll,       // wheel; `scroll` in notches, y positive away from the user
    KeyDown,
    KeyUp,
    TextInput,  // `text` holds the typed characters
    Resized,    // `width` × `height` is the new drawable size in pixels
    FocusLost,
    FocusGained,
    Quit,  // the user closed the window
};

enum class Key : std::uint8_t {
    Unknown,
    Left,
    Right,
    Up,
    Down,
    Escape,
    Enter,
    Space,
    Backspace,
    Tab,
    Delete,
    Home,
    End,
};

struct WindowEvent {
    WindowEventType type = WindowEventType::PointerMove;
    Vector2 position;           // pointer events: pixels, bottom-left origin
    Vector2 scroll;             // Scroll
    Key key = Key::Unknown;     // KeyDown, KeyUp
    bool repeat = false;        // KeyDown from auto-repeat
    int width = 0, height = 0;  // Resized
    char text[32] = {};         // TextInput: UTF-8, NUL-terminated
};

// The pointer as the frame's input sampling sees it.
struct PointerState {
    Vector2 position;   // pixels, bottom-left origin
    bool down = false;  // pressed during this frame
    bool held = false;  // pressed now
    bool up = false;    // released during this frame (down and up both set for a quick tap)
};

}  // namespace legion
