// InputField: a one-line (or multi-line) text the player types. A tap focuses it (it becomes the
// selected object and takes the keyboard's text and keys); a tap elsewhere, Enter (one line) or
// Escape ends the edit and fires onEndEdit. While focused, the shown text carries a caret '|'.
//
// What the keyboard sends is checked before it counts: control characters are dropped (a line
// break only in a multi-line field), malformed UTF-8 becomes U+FFFD, and the text stops at
// characterLimit characters (code points, not bytes — Vietnamese letters take two or three). The
// shown text has rich-text tags off, so a typed "<color=red>" shows as typed.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace legion {

class Text;

class InputField : public Selectable, public KeyboardHandler {
  public:
    Weak<Text> textComponent;  // shows the text
    Weak<Text> placeholder;    // shown while the text is empty and the field is not focused
    int characterLimit = 0;    // code points; 0 = no limit
    bool multiLine = false;
    bool readOnly = false;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the text (cleaned and limited as typed text is); notifies when it changed.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    bool isFocused() const { return focused_; }
    // Takes the keyboard (selects this field).
    void ActivateInputField();
    // Ends the edit (fires onEndEdit) and gives the keyboard back.
    void DeactivateInputField();

    std::uint8_t pointerCallbacks() const override {
        return kPointerDown | kPointerUp | kPointerClick;
    }
    void OnPointerClick(const PointerEventData&) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeyDown(KeyCode key, bool repeat) override;
    void OnTextInput(std::string_view utf8) override;
    void Awake() override { UpdateLabel(); }
    void OnDisable() override;

  private:
    // Appends what may be typed of `utf8` to `out`, within the limit; false when nothing fit.
    bool AppendClean(std::string& out, std::string_view utf8) const;
    void Replace(std::string value, bool notify);
    void UpdateLabel();
    void EndEdit();

    std::string text_;
    bool focused_ = false;
};

}  // namespace legion
