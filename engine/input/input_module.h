// InputModule: the world module that samples input once per frame, in the input phase (the first
// of the frame). Events injected since the last sampling — by the window backend, a scenario,
// the bot or a test, all through the same calls — become this frame's events; the summary
// (button 0 down / held / up, pointer position, keys, typed text, wheel) is what the frame reads
// through the Input facade. "Down" and "up" are true for exactly the one frame whose sampling
// saw them; a quick tap whose down and up arrive between two frames shows both in one frame.
//
//     InputModule& input = InputModule::Get(world);         // added when missing
//     input.SetScreenSize(1080, 1920);
//     input.InjectPointer(PointerPhase::Down, {540, 960});   // pixels, bottom-left origin
//     world.Step(1 / 60.0f);                                 // Input::GetMouseButtonDown(0)
//
// Malformed sequences are repaired when sampled, so readers never see them: a second down while
// the button is held is read as a move, an up while it is not held as a move, a key down while
// the key is held is marked `repeat` (text fields repeat Backspace; GetKeyDown ignores it) and a
// key up of a key that is not held is dropped.
//
// Event storage (the queue, this frame's events and their text) keeps its capacity, so a steady
// frame allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world_module.h"
#include "engine/input/input_event.h"
#include "engine/input/screen_fit.h"

namespace legion {

class InputModule final : public WorldModule {
  public:
    // The world's module, added to it when it has none.
    static InputModule& Get(World& world);
    // The module of World::TryCurrent(), or nullptr when there is no world or it has no module.
    static InputModule* Current();

    void OnInput(World& world) override;
    // Turns the queued events into frame `frame`'s events. Calling it again for the same frame
    // does nothing, so a module that needs this frame's input (the event system) may call it
    // whatever the order the modules were added in.
    void Sample(std::uint64_t frame);

    // ---- injection: queued until the next sampling ---------------------------------------
    // `pixels` with the origin at the bottom-left of the window, y up.
    void InjectPointer(PointerPhase phase, Vector2 pixels);
    // Wheel notches at the current pointer position.
    void InjectScroll(Vector2 notches);
    void InjectKey(KeyCode key, bool down);
    // Typed text, UTF-8 (the window's text-input events, or a scripted string).
    void InjectText(std::string_view utf8);
    // The window's drawable size in pixels (the window backend calls it at start and on resize).
    void SetScreenSize(int pixelWidth, int pixelHeight);
    // The pixels the device takes off each edge (a notch, a home indicator); they stay through
    // resizes. Negative values are read as 0.
    void SetSafeInsets(SafeInsets insets);

    // ---- this frame --------------------------------------------------------------------------
    bool pointerDown() const { return pointerDown_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerUp() const { return pointerUp_; }
    // Pixels; where the last pointer event left it ((0, 0) before any).
    Vector2 pointerPosition() const { return pointerPosition_; }
    // Whether any pointer event has been seen since the start (a headless run without input
    // has no pointer anywhere, so nothing can be under it).
    bool pointerPresent() const { return pointerPresent_; }
    // Wheel notches summed over this frame.
    Vector2 scrollDelta() const { return scrollDelta_; }
    bool GetKeyDown(KeyCode key) const { return KeyBits(key) & kKeyDown; }
    bool GetKey(KeyCode key) const { return KeyBits(key) & kKeyHeld; }
    bool GetKeyUp(KeyCode key) const { return KeyBits(key) & kKeyUp; }
    // Text typed this frame, UTF-8, in order.
    std::string_view inputString() const { return frameText_; }
    // This frame's events in order (after repair).
    std::span<const InputEvent> events() const { return frame_; }
    std::string_view TextOf(const InputEvent& e) const;

    const ScreenFit& screen() const { return screen_; }

    // Whether a text field has the keyboard (the window backend may show an on-screen keyboard
    // or start its text input while this is set).
    bool textInputActive() const { return textInputActive_; }
    void SetTextInputActive(bool active) { textInputActive_ = active; }

  private:
    static constexpr std::uint8_t kKeyHeld = 1, kKeyDown = 2, kKeyUp = 4;
    std::uint8_t KeyBits(KeyCode key) const;

    std::vector<InputEvent> pending_, frame_;
    std::string pendingText_, frameText_;
    std::uint64_t sampledFrame_ = 0;
    bool sampledOnce_ = false;

    ScreenFit screen_;
    Vector2 pointerPosition_;
    Vector2 scrollDelta_;
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    bool pointerPresent_ = false;
    bool textInputActive_ = false;
    std::array<std::uint8_t, kKeyCodeCount> keys_{};
};

}  // namespace legion
