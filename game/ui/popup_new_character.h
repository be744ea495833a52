// PopupNewCharacter: greets the first soldier of a new highest level that a merge has just made,
// with its portrait, health and damage.
//
//     sc->ShowPopupNewCharacter(SoldierType::Melee, 3);   // Init(type, id), then Show
#pragma once

#include "game/arena/arena_catalog.h"
#include "game/data/game_save.h"
#include "game/ui/popup_base.h"

namespace legion {

class Image;
class Text;

class PopupNewCharacter : public PopupBase {
  public:
    SoldierType type = SoldierType::Melee;
    int id = 1;  // the soldier level reached
    Weak<Image> icon;
    Weak<Text> hp, damage;
    ArenaCatalog::Stats soldierBase;  // the template shown
    bool hasTemplate = false;         // the catalogue had level `id`

    static Prefab Template();
    // Called by the opener before Show: takes the template of level `id` of that type.
    void Init(SoldierType type, int id);
    void Show() override;
    void Close() override;
};

}  // namespace legion
