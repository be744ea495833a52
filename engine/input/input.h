// Input: what the frame's code reads about the player's hands, and how scripts stand in for them.
// Every call goes to the InputModule of the current world (see input_module.h); with no world, or
// a world without the module, reads return "nothing pressed" and injections are dropped.
//
//     if (Input::GetMouseButtonDown(0)) startPos = Input::mousePosition();   // pixels
//     if (Input::GetKeyDown(KeyCode::Escape)) CloseMenu();
//     Input::InjectPointerReference(PointerPhase::Down, {540, 300});         // a scenario drag
//
// The mouse stands in for touch: button 0 is the touch, other buttons are never pressed.
// Positions are pixels with the origin at the bottom-left of the window and y up (the same
// pixels the renderer draws and the camera converts); the UI works in reference-screen units
// (1080 × 1920, letterboxed into the window, see screen_fit.h) and the conversions are here.
#pragma once

#include <string_view>

#include "engine/input/input_event.h"
#include "engine/input/screen_fit.h"

namespace legion {

class Input {
  public:
    Input() = delete;

    // Button 0: pressed during this frame / pressed now / released during this frame.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, bottom-left origin.
    static Vector2 mousePosition();
    // Reference-screen units.
    static Vector2 mouseReferencePosition();
    static Vector2 mouseScrollDelta();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // UTF-8 typed this frame.
    static std::string_view inputString();

    // The window's drawable size in pixels (540 × 960 until the window backend says otherwise).
    static int screenWidth();
    static int screenHeight();
    static ScreenFit screen();
    static Vector2 PixelsToReference(Vector2 pixels);
    static Vector2 ReferenceToPixels(Vector2 reference);

    // Injection, seen at the next input sampling (see InputModule). Adds the module to the
    // current world when it has none.
    static void InjectPointer(PointerPhase phase, Vector2 pixels);
    static void InjectPointerReference(PointerPhase phase, Vector2 reference);
    static void InjectScroll(Vector2 notches);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(std::string_view utf8);
    static void SetScreenSize(int pixelWidth, int pixelHeight);
};

}  // namespace legion
