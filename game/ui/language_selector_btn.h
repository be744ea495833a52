// LanguageSelectorBtn: one language of the language popup — a button labelled with the
// language's own name in its own font, marked while it is the current language.
#pragma once

#include <functional>

#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace legion {

class LanguageSelectorBtn : public Component {
  public:
    Weak<Button> mainBtn;
    Weak<Text> languageText;  // the label
    Weak<Image> face;         // tinted while selected
    Weak<GameObject> selectedMark;
    SystemLanguage language = SystemLanguage::English;
    std::function<void()> callBack;  // after the language changed

    // Labels the button with `newLanguage`'s name (the enumerator's, then the language's own
    // word for itself, text 55, in that language's body font) and wires its click.
    void SetLanguage(SystemLanguage newLanguage, std::function<void()> onChanged);
    // Makes the language current (GameManager::ChangeLanguage), then runs the callback.
    void OnClick();
    void SetSelected(bool selected);
};

}  // namespace legion
