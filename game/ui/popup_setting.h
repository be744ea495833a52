// PopupSetting: music and sound on or off, the language, and the privacy options where the
// consent rules ask for them.
//
// The language applies at once when chosen; CONFIRM keeps it, the close button undoes it (back
// to the language the popup opened with). The music and sound buttons switch their volume
// between 80 and 0.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "game/ui/popup_base.h"

namespace legion {

class PopupSetting : public PopupBase {
  public:
    static constexpr int kVolumeOn = 80;

    bool isMusicOn = false, isSoundOn = false;  // kept for the record's shape; the save decides
    Weak<GameObject> obj_MusicOn, obj_MusicOff, obj_SoundOn, obj_SoundOff;
    Weak<Button> ump_Button;  // privacy options
    Weak<Dropdown> dropdownLanguage;
    // The popup's own texts and their ids, written again when the language changes.
    std::vector<std::pair<Weak<Text>, std::string>> textInPopup;
    Weak<Button> confirmBtn;
    SystemLanguage lastLanguage = SystemLanguage::English;
    std::vector<SystemLanguage> listLanguage;  // the dropdown's options, in order

    static Prefab Template();

    void Start() override;
    void OnEnable() override;
    void Close() override;  // the close button: the language goes back

    void Btn_Music();
    void Btn_Sound();
    void Btn_Confirm();
    void OnChangeLanguage(int index);
    void RefreshTexts();

    // The privacy-options button shows only where the consent rules require the form: both go
    // to the button's UMP_Button (CheckButton, ShowPrivacyOptionsForm).
    void CheckPrivacyButton();
    void Btn_PrivacyOptions();

  private:
    void RefreshLooks();
    void SelectCurrentLanguage();
};

}  // namespace legion
