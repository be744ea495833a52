// CharacterStatUI: one row of the soldier roster — a level's portrait with its health and damage
// when the level has been reached, a locked face otherwise.
//
//     row->Init(level <= newest, stats);   // stats: ArenaCatalog::TemplateStats
//
// MakeCharacterStatRow builds the row template the roster popup instantiates (240 × 200
// reference-screen units).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "game/arena/arena_catalog.h"

namespace legion {

class Image;
class Text;

class CharacterStatUI : public Component {
  public:
    Weak<Image> iconLock, iconUnlock;  // both show the template's portrait
    Weak<Text> hp, damage;
    Weak<GameObject> obj_Lock, obj_Unlock;

    void Init(bool isUnlocked, const ArenaCatalog::Stats& data);
};

Prefab MakeCharacterStatRow();

}  // namespace legion
