// GiftBoxManager: the gift chests' offers and the snow and space-stone buttons. What an opened
// chest holds flies from the chest to its button and becomes an offer for `offerSeconds` (20 s
// of game time, the cooldown ring running out): a money chest that pays 4 gold units through a
// rewarded advertisement, or a snow or space-stone button that takes an advertisement for one
// more in stock. With stock, the snow and space-stone buttons use it at once.
//
//     GiftBoxManager::ins->GiftMove(chestPosition, 0, TypeGift::snow);  // an opened chest
//     GiftBoxManager::ins->btn_Snow();                                  // the snow button
//
// The stock lives in the save record (snowBoosterAmount, spaceStoneAmount) and never goes below
// 0; the three offer flags are cleared whenever the scene starts.
#pragma once

#include <array>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/data/defense_data.h"

namespace legion {

class Image;
class RectTransform;
class Text;

class GiftBoxManager : public Component {
  public:
    static inline Weak<GiftBoxManager> ins;
    static constexpr int kSlots = 5;
    static constexpr float kFlySeconds = 0.8f;  // real time
    static constexpr float kJumpHeight = 160;   // reference units over the straight flight
    static constexpr int kChestUnits = 4;       // gold units a money chest pays
    static constexpr int kChestIcons = 8;

    std::array<Weak<RectTransform>, kSlots> obj_giftMove;  // scene: the flying-icon slots
    // scene: each slot's three looks, by TypeGift (gold, snow, space stone)
    std::array<std::array<Weak<GameObject>, 3>, kSlots> slotLooks;
    Weak<GameObject> obj_chest, obj_btnSnow, obj_btnSpaceStone;  // scene: the three buttons
    Weak<Text> txt_coinChestAmount, txt_snowAmount, txt_spaceStoneAmout;
    Weak<GameObject> obj_adsSnow, obj_adsSpaceStone;  // the advertisement badges
    Weak<Image> img_cooldownChest, img_cooldownSnow, img_cooldownSpaceStone;
    float offerSeconds = 20;               // scene: game time an offer stays up
    std::array<int, kSlots> chooseGift{};  // not used
    Vector2 pos1;                          // last screen position of a flying icon

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Entry `index` of an opened chest at `posWorld`: skipped when the player has it already,
    // otherwise its icon flies to its button and the offer starts.
    void GiftMove(Vector3 posWorld, int index, TypeGift typeGift);
    void UpdateBoosterAmount();
    void btn_chest();
    void btn_Snow();
    void btn_spaceSpaceStone();

    // Whether the player has this kind of gift already (see GiftMove).
    static bool Owned(const GameSave& save, TypeGift typeGift);

  private:
    Routine ie_giftMove(int index, TypeGift typeGift);
    Routine ie_cooldownChest();
    Routine ie_cooldownSnow();
    Routine ie_cooldownSpacestone();
    Routine Cooldown(Weak<Image>& fill, Tween& tween);
    void StartOffer(TypeGift typeGift);
    void EndOffer(TypeGift typeGift);
    Weak<GameObject>& ButtonOf(TypeGift typeGift);
    int& StockOf(GameSave& save, bool snow);
    void UseOrBuy(bool snow);

    Coroutine cd_money, cd_snow, cd_spaceStone;
    Tween tween_money, tween_snow, tween_spaceStone;
    // The icon of `slot` at `t` (0..1) of its jump.
    void PlaceIcon(std::size_t slot, float t);
    std::array<Tween, kSlots> fly_{};
    std::array<Vector2, kSlots> flyFrom_{}, flyTo_{};  // reference-screen units
};

}  // namespace legion
