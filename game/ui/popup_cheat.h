// PopupCheat: the developer menu, reachable from the main screen's level label only with
// GameManager::isCheat. It jumps to a level (for this run, or recorded), relabels the level,
// spawns soldiers of a level on the grid, adds gold, bricks and keys, opens every scene and the
// test popup, and switches the interface and the ads off. The switches apply when it closes.
//
// A number field that does not hold a whole number makes its button do nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/core/scene_kind.h"
#include "game/ui/popup_base.h"

namespace legion {

class PopupCheat : public PopupBase {
  public:
    static constexpr int kBricks = 100;
    static constexpr int kGold = 10000;
    static constexpr int kKeys = 3;
    static constexpr int kCheatGold = 999999999;

    Weak<InputField> inputLevel, inputLevelText, inputLevelText1, inputLevelMelee, inputLevelRange;
    Weak<Text> txt_currentlevel;
    Weak<Toggle> toggle_HideUIGameplay, toggle_CheatGold, toggle_NoBanner, toggle_NoInter,
        toggle_NoReward;

    static Prefab Template();

    // The whole number `text` holds (an optional sign, digits, nothing else), or none.
    static std::optional<int> WholeNumber(const std::string& text);

    void Show() override;
    void Close() override;

    void Btn_GoToLevel();
    void Btn_EditLevelText();
    void Btn_GoToLevelAndRecord();
    void Btn_SpawnMelee();
    void Btn_SpawnRange();
    void Btn_AddBricks();
    void Btn_AddGold();
    void Btn_AddKeys();
    void Btn_OpenScene(Scene scene);
    void Btn_TestPopup();
};

}  // namespace legion
