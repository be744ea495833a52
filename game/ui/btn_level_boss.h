// Btn_LevelBoss: one boss level's button in the boss popup — the open face with the boss's
// portrait and its reward, or the lock face with the normal level that unlocks it.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace legion {

class Btn_LevelBoss : public Component {
  public:
    Weak<GameObject> obj_Unlock, obj_Lock;  // the two faces
    Weak<Image> img_Icon;                   // the boss's portrait
    Weak<Text> txt_Amount;                  // "2.5k": the reward in thousands of gold
    Weak<Text> txt_LevelUnlock;             // the normal level that unlocks it
    Weak<Button> button;
    int levelBoss = 0;  // the boss level it opens (set by the popup when it is open)

    // The popup's choice: the boss level to play, then the boss scene.
    void OnClickBtn_Unlock();
};

}  // namespace legion
