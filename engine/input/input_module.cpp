/*
 * Queues injected input and turns it into one frame's state. The Inject calls append to pending_
 * and pendingText_; Sample, reached from OnInput or called directly, swaps both into frame_ and
 * frameText_, clears the one-frame flags, then replays the events in order to update pointer, keys
 * and wheel while repairing impossible sequences. Held state and pointer position carry over
 * between frames, and the rest is rebuilt by each sampling.
 */
#include "engine/input/input_module.h"

#include <algorithm>
#include <utility>

#include "engine/core/world.h"

namespace legion {

InputModule& InputModule::Get(World& world) {
    if (InputModule* m = world.GetModule<InputModule>())
        return *m;
    return world.AddModule<InputModule>();
}

InputModule* InputModule::Current() {
    World* w = World::TryCurrent();
    return w ? w->GetModule<InputModule>() : nullptr;
}

void InputModule::OnInput(World& world) {
    Sample(world.time().frameCount);
}

void InputModule::InjectPointer(PointerPhase phase, Vector2 pixels) {
    InputEvent e;
    e.type = phase == PointerPhase::Down ? InputEventType::PointerDown
             : phase == PointerPhase::Up ? InputEventType::PointerUp
                                         : InputEventType::PointerMove;
    e.position = pixels;
    pending_.push_back(e);
}

void InputModule::InjectScroll(Vector2 notches) {
    InputEvent e;
    e.type = InputEventType::Scroll;
    e.scroll = notches;
    pending_.push_back(e);
}

void InputModule::InjectKey(KeyCode key, bool down) {
    // Sample indexes keys_ with the event's key unchecked, so both non-keys are refused here;
    // Count would land one past the end.
    if (key == KeyCode::None || key == KeyCode::Count)
        return;
    InputEvent e;
    e.type = down ? InputEventType::KeyDown : InputEventType::KeyUp;
    e.key = key;
    pending_.push_back(e);
}

void InputModule::InjectText(std::string_view utf8) {
    // A zero-length text event is the mark Sample uses for events to erase, so none may enter the
    // queue.
    if (utf8.empty())
        return;
    InputEvent e;
    e.type = InputEventType::Text;
    // The offset is the arena's size before appending: "ab" then "c" get offsets 0 and 2. It stays
    // right after sampling because the text buffer is swapped together with the events.
    e.textOffset = static_cast<std::uint32_t>(pendingText_.size());
    e.textLength = static_cast<std::uint32_t>(utf8.size());
    pendingText_.append(utf8);
    pending_.push_back(e);
}

void InputModule::SetScreenSize(int pixelWidth, int pixelHeight) {
    screen_.pixelWidth = std::max(pixelWidth, 1);
    screen_.pixelHeight = std::max(pixelHeight, 1);
}

void InputModule::SetSafeInsets(SafeInsets insets) {
    screen_.safeInsets = {std::max(insets.top, 0.0f), std::max(insets.bottom, 0.0f),
                          std::max(insets.left, 0.0f), std::max(insets.right, 0.0f)};
}

std::string_view InputModule::TextOf(const InputEvent& e) const {
    // Offsets refer to the current frame's text, so an event must be looked up before the next
    // sampling. Widening to size_t keeps the sum from wrapping at 32 bits.
    if (e.type != InputEventType::Text ||
        static_cast<std::size_t>(e.textOffset) + e.textLength > frameText_.size())
        return {};
    return std::string_view(frameText_).substr(e.textOffset, e.textLength);
}

std::uint8_t InputModule::KeyBits(KeyCode key) const {
    int i = static_cast<int>(key);
    return i > 0 && i < kKeyCodeCount ? keys_[static_cast<std::size_t>(i)] : 0;
}

void InputModule::Sample(std::uint64_t frame) {
    // sampledFrame_ starts at 0, so without sampledOnce_ a first sampling for frame 0 would be
    // taken for a repeat and skipped.
    if (sampledOnce_ && frame == sampledFrame_)
        return;
    sampledOnce_ = true;
    sampledFrame_ = frame;

    // Swapping keeps both buffers' capacity: the queue refills without allocating.
    std::swap(pending_, frame_);
    pending_.clear();
    std::swap(pendingText_, frameText_);
    pendingText_.clear();

    pointerDown_ = pointerUp_ = false;
    scrollDelta_ = {};
    // Keeps the held bit and drops last frame's edges: 3 (held and down) becomes 1, and 4 (up)
    // becomes 0.
    for (auto& k : keys_)
        k &= kKeyHeld;

    for (InputEvent& e : frame_) {
        switch (e.type) {
            case InputEventType::PointerDown:
                if (pointerHeld_)
                    e.type = InputEventType::PointerMove;
                else
                    pointerDown_ = pointerHeld_ = true;
                break;
            case InputEventType::PointerUp:
                if (!pointerHeld_)
                    e.type = InputEventType::PointerMove;
                else {
                    pointerHeld_ = false;
                    pointerUp_ = true;
                }
                break;
            case InputEventType::Scroll:
                // Takes the pointer position as replayed so far, so a scroll queued after a move
                // in the same frame carries the moved position.
                e.position = pointerPosition_;
                scrollDelta_ += e.scroll;
                break;
            case InputEventType::KeyDown: {
                std::uint8_t& k = keys_[static_cast<std::size_t>(e.key)];
                if (k & kKeyHeld)
                    e.repeat = true;
                else
                    k |= kKeyHeld | kKeyDown;
                break;
            }
            case InputEventType::KeyUp: {
                std::uint8_t& k = keys_[static_cast<std::size_t>(e.key)];
                if (!(k & kKeyHeld)) {
                    e.type = InputEventType::Text;  // marked for removal below
                    e.textLength = 0;
                    e.key = KeyCode::None;
                } else {
                    // Clears held but leaves the down bit: a tap within one frame goes from 0 to 3
                    // to 6, so both edges read true while the key is no longer held.
                    k = static_cast<std::uint8_t>((k & ~kKeyHeld) | kKeyUp);
                }
                break;
            }
            case InputEventType::PointerMove:
            case InputEventType::Text:
                break;
        }
        // Tested after the switch, so a down or up that was turned into a move still updates the
        // position.
        if (e.type == InputEventType::PointerDown || e.type == InputEventType::PointerMove ||
            e.type == InputEventType::PointerUp) {
            pointerPosition_ = e.position;
            pointerPresent_ = true;
        }
    }
    // Drop the stray key ups (now empty text events) so readers never see them.
    std::erase_if(frame_, [](const InputEvent& e) {
        return e.type == InputEventType::Text && e.textLength == 0;
    });
}

}  // namespace legion
