// PopupBossMode: the boss levels — eight buttons, each showing its boss's portrait and reward
// once it is unlocked (one boss level every 5 normal levels), or the level that unlocks it.
// Opened by SceneController::ShowPopupBossMode from the main screen's boss button.
//
// Buttons: "Btn_LevelBoss_0" .. "Btn_LevelBoss_7", "Btn_Close". Waits are game time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/model_picture.h"
#include "game/ui/popup_base.h"

namespace legion {

class Btn_LevelBoss;

class PopupBossMode : public PopupBase {
  public:
    static constexpr int kLevelsPerBoss = 5;

    std::vector<Weak<Btn_LevelBoss>> buttons_lvBoss;  // one per boss level, in order

    static Prefab Template();

    void Show() override;
    void Close() override;

    // The normal level that unlocks boss button i (from 0): 5, 10, 15, ...
    static int UnlockLevel(int i) { return kLevelsPerBoss * (i + 1); }
    // "2.5k": a reward in thousands in its shortest decimal form, followed by "k".
    static std::string RewardText(float thousands);

  private:
    std::shared_ptr<const ModelPicture> Portrait(std::size_t bossLevel);

    std::vector<std::shared_ptr<const ModelPicture>> portraits_;  // by boss level, made once
};

}  // namespace legion
