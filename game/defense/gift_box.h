// GiftBox: the chest a marked enemy drops where it dies. It pops out of the body, lands beside
// it and opens by itself 2 s later; 0.6 s after that what it holds flies to the booster buttons
// as offers (GiftBoxManager::GiftMove), and a second later it goes back to its pool.
//
// DefenseGifts: who owns what, for the spawn rule that skips a chest the player has already.
#pragma once

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/data/defense_data.h"

namespace legion {

class GiftBox : public Component {
  public:
    Transform* _transform = nullptr;
    Weak<GameObject> obj_box;  // the closed chest
    Weak<GameObject> obj_fx;   // the opening effect
    bool received = false;

    void Awake() override;
    void Setup();
    void OpenGift();

  private:
    Routine ie_setup();
    Routine ie_waitOpenGift();
    Tween jump_, grow_;
};

namespace DefenseGifts {
// The player lacks at least one kind of gift: no space stone held or offered, no snow held or
// offered, or no money offer running.
bool LacksAGift(const GameSave& save);
// Every entry of `gift` is one the player has: snow while snow is held or offered, a space
// stone while one is held or offered. A gold entry is never owned.
bool AllOwned(const GameSave& save, const GiftConfig& gift);
}  // namespace DefenseGifts

}  // namespace legion
