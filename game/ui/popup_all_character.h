// PopupAllCharacter: the soldier roster opened from the main screen — every level of one type
// with its health and damage, the levels not reached yet shown locked, with a tab per type.
//
//     sc->ShowPopupAllCharacter();   // opens it and calls Show: melee tab first
//
// The panel is short enough to stay whole above the medium rectangle it shows at the bottom of
// the screen: the rows scroll in a view under the tabs.
#pragma once

#include <vector>

#include "game/data/game_save.h"
#include "game/ui/popup_base.h"

namespace legion {

class CharacterStatUI;
class ScrollRect;

class PopupAllCharacter : public PopupBase {
  public:
    std::vector<Weak<CharacterStatUI>> listCharacterStat;  // rows made so far, reused
    Prefab prefabCharacterStatUI;                          // one row
    Weak<GameObject> contentTransform;                     // the rows' parent
    Weak<ScrollRect> scrollRect;                           // the rows' view, dragged to scroll
    Weak<GameObject> obj_MeleeEnable, obj_MeleeDisable, obj_RangeEnable, obj_RangeDisable;
    SoldierType currentSoldierType = SoldierType::Melee;

    static Prefab Template();

    void Show() override;
    void Close() override;
    void Btn_Melee();
    void Btn_Range();
    void UpdateButton();
    // Row i (from 0) shows level i + 1 of the selected type, unlocked below the highest level
    // reached; rows beyond the type's levels are hidden.
    void UpdateListCharacterStat();
};

}  // namespace legion
