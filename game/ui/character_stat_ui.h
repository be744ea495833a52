// CharacterStatUI: one row of the soldier roster — a level's portrait with its health and damage
// (each beside its icon: a heart, a sword) when the level has been reached; its dark shape under
// a lock otherwise.
//
//     row->Init(level <= newest, stats);   // stats: ArenaCatalog::TemplateStats
//
// MakeCharacterStatRow builds the row template the roster popup instantiates (240 × 200
// reference-screen units).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/model_picture.h"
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
    // The level's portrait on both faces: in colour when unlocked, a dark shape when locked.
    void SetPortrait(const std::shared_ptr<const ModelPicture>& portrait);
};

Prefab MakeCharacterStatRow();

}  // namespace legion
