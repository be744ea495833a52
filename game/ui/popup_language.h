// PopupLanguage: the choice of the game's language — one button per offered language, in the
// order of the language setup, each labelled in its own language; the current one is marked.
// A press changes the language at once (every visible text follows); OK or the close button
// closes the popup, and closing it answers the first-start question for good: the language
// shown becomes the stored one.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "game/localization/localize_object.h"
#include "game/ui/language_selector_btn.h"
#include "game/ui/popup_base.h"

namespace legion {

class PopupLanguage : public PopupBase {
  public:
    static Prefab Template();

    std::vector<Weak<LocalizeObject>> textInPopup;  // re-filled after a change
    Prefab languageSelectorBtn;                     // one language's button
    Weak<GameObject> languageSelectorBtnParent;
    Weak<Button> ConfirmBtn;
    std::vector<Weak<LanguageSelectorBtn>> buttons;  // made at Start, one per offered language

    void Start() override;
    void OnEnable() override;
    void Close() override;

    // After a language button: re-fill the popup's texts and move the mark.
    void ChangeTextOnPopup();

  private:
    Routine IEBringToFront();
    void MarkCurrent();
};

}  // namespace legion
