// LocalizeObject: keeps a text widget in the current language. It fills the widget when its
// object is enabled and whenever a screen asks (SetLocalizeText, after a language change), with
// the text of `textId` — its numbered slots filled from `args` — and the language's font.
//
//     LocalizeObject::Localize(label, kTxtPlay);                          // "PLAY", "CHƠI", …
//     LocalizeObject::Localize(levelLabel, kTxtLevel, {std::to_string(level)});  // "Level 7"
//
// A screen that changes a localized text's numbers calls Localize again (or SetArgs); it never
// writes the widget's text itself, or the next language change would undo it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace legion {

class LocalizeObject : public Component {
  public:
    int textId = -1;                // -1: none (the widget is left as it is)
    Weak<Text> textToLocalize;      // found on the same object when not set
    bool isTitle = false;           // use the language's title font
    std::vector<std::string> args;  // fill the text's {0}, {1} …

    void OnEnable() override;

    // Sets the widget's text and font from the current language, when there is a widget, an id
    // and a text source.
    void SetLocalizeText();
    // The widget: `textToLocalize`, else the Text on this object (remembered), else nullptr.
    Text* GetTextComponent();
    void SetArgs(std::vector<std::string> newArgs);

    // Puts `widget` in the language table's hands (adding its LocalizeObject, or reusing the
    // one it has) and fills it at once. Returns the component, or nullptr for no widget.
    static LocalizeObject* Localize(Text* widget, int textId, std::vector<std::string> args = {},
                                    bool isTitle = false);
    // Every LocalizeObject on `root` and below it, active or not: a screen's list of texts to
    // re-fill after a language change.
    static std::vector<Weak<LocalizeObject>> CollectUnder(Transform& root);
    // SetLocalizeText on each entry still alive.
    static void Refresh(const std::vector<Weak<LocalizeObject>>& entries);
};

}  // namespace legion
