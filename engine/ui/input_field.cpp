/*
 * Turns keyboard events into edits of one string and shows it in a label with a caret. SetText,
 * SetTextWithoutNotify and OnTextInput filter their input through AppendClean and store it through
 * Replace, which refreshes the label before listeners run. Focus begins in OnSelect and ends in
 * EndEdit, usually by way of OnDeselect, and both switch the input module's text input to match.
 */
#include "engine/ui/input_field.h"

#include "engine/core/world.h"
#include "engine/input/input_module.h"
#include "engine/render/utf8.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace legion {

namespace {
std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte letter
    // counts once.
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}
}  // namespace

// Counting starts from what out already holds, so the limit covers the whole text: with a limit of
// 5, adding defg to abc leaves abcde and returns true.
bool InputField::AppendClean(std::string& out, std::string_view utf8) const {
    std::size_t count = CodePoints(out);
    bool any = false;
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = DecodeUtf8(utf8, pos);
        if (cp == U'\r')
            cp = U'\n';
        bool control = cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
        if (control && !(multiLine && cp == U'\n'))
            continue;
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit))
            break;
        AppendUtf8(out, cp);
        ++count;
        any = true;
    }
    return any;
}

void InputField::Replace(std::string value, bool notify) {
    // An unchanged value notifies nobody, so a listener that sets the same text again does not
    // loop.
    if (value == text_)
        return;
    text_ = std::move(value);
    UpdateLabel();
    if (notify)
        onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view value) {
    std::string clean;
    AppendClean(clean, value);
    Replace(std::move(clean), true);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    std::string clean;
    AppendClean(clean, value);
    Replace(std::move(clean), false);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get()) {
        t->richText = false;
        t->text = focused_ ? text_ + "|" : text_;
    }
    if (Text* p = placeholder.Get())
        p->SetEnabled(text_.empty() && !focused_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable())
        return;
    if (World* w = World::TryCurrent())
        EventSystem::Get(*w).SetSelectedGameObject(&gameObject());
    // Covers the case without a current world, where no event system selects the field.
    if (!focused_)
        OnSelect();
}

void InputField::DeactivateInputField() {
    if (!focused_)
        return;
    if (EventSystem* es = EventSystem::Current();
        es && es->currentSelectedGameObject() == &gameObject())
        es->SetSelectedGameObject(nullptr);  // calls OnDeselect, which ends the edit
    else
        EndEdit();
}

void InputField::EndEdit() {
    if (!focused_)
        return;
    // Cleared before anything else is called, so an onEndEdit listener that deactivates the field
    // again returns at once.
    focused_ = false;
    if (InputModule* in = InputModule::Current())
        in->SetTextInputActive(false);
    UpdateLabel();
    onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
    if (focused_ || readOnly || !IsInteractable())
        return;
    focused_ = true;
    if (InputModule* in = InputModule::Current())
        in->SetTextInputActive(true);
    UpdateLabel();
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnKeyDown(KeyCode key, bool) {
    if (!focused_)
        return;
    switch (key) {
        case KeyCode::Backspace: {
            if (text_.empty())
                return;
            // Walks back over continuation bytes to remove a whole code point: for a one-byte
            // letter followed by a two-byte one, end goes from 2 to 1.
            std::size_t end = text_.size() - 1;
            while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80)
                --end;
            Replace(text_.substr(0, end), true);
            return;
        }
        case KeyCode::Return:
            // The line break goes through OnTextInput so that characterLimit applies to it too.
            if (multiLine)
                OnTextInput("\n");
            else
                DeactivateInputField();
            return;
        case KeyCode::Escape:
            DeactivateInputField();
            return;
        default:
            return;
    }
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_ || readOnly)
        return;
    std::string next = text_;
    if (AppendClean(next, utf8))
        Replace(std::move(next), true);
}

}  // namespace legion
