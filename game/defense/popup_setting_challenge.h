// Popup_SettingChallenge: the defense challenge's pause. It stops the game, switches music and
// sound on or off, and sums up the upgrade cards taken in this match (an icon per card picked,
// and what the picks add up to). Continue lets the game run again.
//
//     popup->Open();          // time scale 0, medium rectangle at the bottom
//     popup->btn_continue();  // time scale 1, banner back
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace legion {

class Text;

class Popup_SettingChallenge : public Component {
  public:
    static constexpr int kCards = 10;
    static constexpr int kVolumeOn = 80;  // percent

    Weak<GameObject> panel;      // scene: what shows while the popup is open
    Weak<GameObject> mainPopup;  // scene: the match's interface, hidden meanwhile
    std::array<Weak<GameObject>, kCards> obj_skills;  // scene: index = card number
    std::array<Weak<Text>, kCards> txt_skills;        // scene: each card's sum
    Weak<GameObject> obj_noSkills;                    // scene: shown while no card was taken
    Weak<GameObject> obj_MusicOn, obj_MusicOff, obj_SoundOn, obj_SoundOff;
    Weak<GameObject> obj_goldPass, obj_brickPass;  // scene: the stage reward labels
    bool isOpen = false;

    void OnDestroy() override;

    void Open();
    void btn_continue();
    void OnToggleMusic();
    void OnToggleSound();
    void UpdateToggle();

    // How often `value` occurs in `listInt`.
    static int CountValue(const std::vector<int>& listInt, int value);
};

}  // namespace legion
