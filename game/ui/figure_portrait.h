// Portraits for the interface: a soldier's or a boss's body in its look, standing idle, turned a
// little towards the viewer — model pictures (engine/render/model_picture.h) that the window
// renders once and then shows like an image.
//
//     image->picture = portraits.Soldier(SoldierType::Melee, 3);   // made once per scene
#pragma once

#include <memory>
#include <vector>

#include "engine/render/model_picture.h"
#include "game/data/game_save.h"
#include "game/data/soldier_catalogue.h"

namespace legion {

// A boss: its body with the enemies' horns.
std::shared_ptr<const ModelPicture> MakeBossPortrait(const SoldierLook& look);
// One of the player's soldiers, drawn as the arena draws it.
std::shared_ptr<const ModelPicture> MakeSoldierPortrait(const SoldierLook& look);

// The soldier portraits of one scene, by type and level, each made the first time it is asked
// for and then shared by every image that shows it (the window renders each one once).
class SoldierPortraits {
  public:
    // The portrait of (type, level) from the catalogue's template; null for a level the
    // catalogue does not have.
    std::shared_ptr<const ModelPicture> Soldier(SoldierType type, int level);

  private:
    std::vector<std::shared_ptr<const ModelPicture>> melee_, range_;  // index = level - 1
};

}  // namespace legion
